#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "worldmap/city/actors/ToggleData.h"

namespace motte {

/// A dotted path whose dots, the children "dian1", "dian2", ..., shrink away one after another on game time once
/// `PlayHide()` is called. The path object is destroyed once it has no children left.
class JingjidiPathCtrl : public Component {
 public:
  /// Starts the dots shrinking.
  void PlayHide() { _playing = true; }
  /// Destroys the path object.
  void Hide() const;

  /// The uniform scale of a dot as it starts shrinking.
  float fromScale = 0.15F;
  /// The uniform scale of a dot as it goes.
  float toScale = 0.01F;
  /// In seconds: how long a dot shrinks.
  float duration = 1;
  /// In seconds of game time: the wait before each dot starts.
  float interval = 0.5F;

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool _playing = false;
  float _waitInterval = 0;
  int _toggleIndex = 0;
  std::vector<Handle<Transform>> _childList;
  std::vector<Ref<ToggleData>> _playingInfoList;
};

}  // namespace motte
