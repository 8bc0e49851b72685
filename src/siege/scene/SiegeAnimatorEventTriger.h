#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Passes the animation events of its object's clips on to the event bus as battle events, from `trigerObj`.
class SiegeAnimatorEventTriger : public Component {
 public:
  /// What a clip event that names this method calls: sends "SiegeEventType_" followed by `eventMsg`.
  void OnAnimEvent(const std::string& eventMsg) const;

  /// The sender of the events; with none, they reach every handler of their name.
  Handle<SceneObject> trigerObj;
};

}  // namespace motte
