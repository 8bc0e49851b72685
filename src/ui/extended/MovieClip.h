#pragma once

#include "host/scene/Component.h"

namespace motte {

/// What the two animators of widgets share. They advance in the fixed steps, and start over after their last frame.
class MovieClip : public Component {
 public:
  /// In seconds. With 0 or less, each fixed step shows the next frame.
  float frameTime = 0.06F;
  /// After the last frame the widget's object is switched off.
  bool isHidePlayEnd = true;
  bool isPlaying = true;
  /// After the last frame it stops and stays on that one.
  bool isEndStop = false;

 protected:
  /// Does what the switches ask for after the last frame. False when the clip stops there.
  bool ReachEnd(const Component& widget);

  int _curFrameIndex = 0;
  /// The seconds for which the current frame has been shown.
  float _frameTimeCount = 0;
};

}  // namespace motte
