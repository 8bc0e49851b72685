#pragma once

#include <string_view>

#include "host/core/Hashtable.h"

namespace motte {

/// One frame of an atlas, in pixels, y downwards from the sheet's top. A rotated frame is stored a quarter turn
/// clockwise, so that it takes `h` × `w` of the sheet.
class Frame : public Object {
 public:
  int x = 0, y = 0, w = 0, h = 0;
  /// Where the trimmed rectangle lies in the untrimmed sprite, and that sprite's size.
  int source_x = 0, source_y = 0, source_w = 0, source_h = 0;
  bool rotated = false;
  bool trimmed = false;
};

/// An atlas description, as sprite-sheet packers write it: "meta.size" and the "frames" by name. Only whole numbers
/// are taken.
class TexturePackConfig : public Object {
 public:
  /// Throws `Error` for a description whose members are missing, no objects or no whole numbers.
  explicit TexturePackConfig(std::string_view RawJsonData);

  /// None when there is no such frame.
  Ref<Frame> GetFrameInfoByName(std::string_view frameName) const;
  int TextureWidth() const { return _textureWidth; }
  int TextureHeight() const { return _textureHeight; }

  /// Frame name to `Frame`.
  Ref<Hashtable> FramesTable = New<Hashtable>();

 private:
  int _textureWidth = 0;
  int _textureHeight = 0;
};

}  // namespace motte
