/*
 * Holds four values and has no methods. The sample's frames are 170, 170 and 172 wide because 512
 * does not divide by three; together they fill the sheet's width exactly.
 */
#pragma once

#include "host/render/Material.h"
#include "host/scene/Component.h"

namespace motte {

/// Data for tools: a material, its atlas description and a frame of it. It does nothing at run time.
class QuadImageScript : public Component {
 public:
  /// Six frames of a 512 × 512 sheet, two rows of three.
  static constexpr std::string_view kSampleSetting = R"({"frames": {
    "a": {"frame": {"x": 0, "y": 0, "w": 170, "h": 256}, "rotated": false, "trimmed": false,
          "spriteSourceSize": {"x": 0, "y": 0, "w": 170, "h": 256}, "sourceSize": {"w": 170, "h": 256}},
    "b": {"frame": {"x": 170, "y": 0, "w": 170, "h": 256}, "rotated": false, "trimmed": false,
          "spriteSourceSize": {"x": 0, "y": 0, "w": 170, "h": 256}, "sourceSize": {"w": 170, "h": 256}},
    "c": {"frame": {"x": 340, "y": 0, "w": 172, "h": 256}, "rotated": false, "trimmed": false,
          "spriteSourceSize": {"x": 0, "y": 0, "w": 172, "h": 256}, "sourceSize": {"w": 172, "h": 256}},
    "d": {"frame": {"x": 0, "y": 256, "w": 170, "h": 256}, "rotated": false, "trimmed": false,
          "spriteSourceSize": {"x": 0, "y": 0, "w": 170, "h": 256}, "sourceSize": {"w": 170, "h": 256}},
    "e": {"frame": {"x": 170, "y": 256, "w": 170, "h": 256}, "rotated": false, "trimmed": false,
          "spriteSourceSize": {"x": 0, "y": 0, "w": 170, "h": 256}, "sourceSize": {"w": 170, "h": 256}},
    "f": {"frame": {"x": 340, "y": 256, "w": 172, "h": 256}, "rotated": false, "trimmed": false,
          "spriteSourceSize": {"x": 0, "y": 0, "w": 172, "h": 256}, "sourceSize": {"w": 172, "h": 256}}},
  "meta": {"size": {"w": 512, "h": 512}}})";

  // Empty until it is set; the default description below comes without a material.
  Ref<Material> Mat;
  // A copy of the sample, so that each component can change its text without touching the
  // constant.
  std::string SpriteSetting{kSampleSetting};
  // The same default as in `QuadSprite`, where 128 pixels make one world unit: at that scale a
  // sample frame 256 pixels high is 2 units high.
  int PixelsPreUnit = 128;
  // In the sample, the frame names are the keys "a" to "f".
  std::string SpriteName;
};

}  // namespace motte
