#pragma once

#include <string_view>

#include "host/core/Value.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class Animator;
}  // namespace motte::inline host

namespace motte {

class EventData;

/// An NPC of the open area that starts walking on the bus event "ToggleAction" with the argument "Walk", sent for the
/// object two levels above it or for no object in particular.
class OpenAreaNpcToggle : public Component {
 public:
  static constexpr std::string_view kEvent = "ToggleAction";

  /// The first animator under the object, found on the first frame.
  Handle<Animator> animator;
  Handle<SceneObject> ToggleIdle;
  Handle<SceneObject> ToggleStand;
  Handle<SceneObject> ToggleWalk;
  Handle<SceneObject> ToggleDead;

  /// What the bus calls with the event.
  void OnToggle(const Value& pSelf, std::string_view eventType, const Values& args);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<EventData> _registration;
};

}  // namespace motte
