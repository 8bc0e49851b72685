#pragma once

#include <vector>

#include "host/core/Gradient.h"
#include "host/scene/Component.h"

namespace motte {

class ColorSetterInterface;

/// The time of day of the objects below it: each registered setter takes its colour from one of `lightGradientList`
/// at `time`, darkened by `downValue` × `rate`. A fade takes the darkening away over `fadeTime` seconds of unscaled
/// time. Scenes and clips set `time` and `playFade`; the setters hear of a change in the same frame, after the clips.
class LightColorController : public Component {
 public:
  /// Lists the setter once, and colours it at once.
  void RegisterSetter(Handle<ColorSetterInterface> setter);
  void ClearRegister(const Handle<ColorSetterInterface>& setter);
  /// Gives every setter the colour of `time` and the darkening of `rate`, in the order they registered.
  void Push();
  /// Runs the fade by `seconds`, then pushes if `time` or `rate` changed since the last push.
  void Advance(float seconds);

  /// Strength of the darkening, 0 to 1.
  float rate = 1;
  /// The darkening at full strength.
  float downValue = 0.5F;
  /// Seconds that a fade takes; at 0 or less it ends at once.
  float fadeTime = 2;
  /// A fade of the darkening is running; it ends by itself, with `rate` at 0.
  bool playFade = false;
  /// The time of day: the place in the gradients, from 0 to 1.
  float time = 0;
  std::vector<Gradient> lightGradientList;
  std::vector<Handle<ColorSetterInterface>> setters;
  /// What was pushed last, and the seconds that the fade has run.
  float currentTime = 0;
  float currentRate = 1;
  float currentFade = 0;

 protected:
  void OnEnable() override { Push(); }
  void OnDisable() override { Push(); }

 private:
  void OnLateFrame() override;
};

}  // namespace motte
