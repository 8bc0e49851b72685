#include "ui/toolkit/events/UIEventReceiver.h"

#include "host/core/Log.h"

namespace motte {

void UIEventReceiver::ForEach(Handle<SceneObject> object, const std::function<void(UIEventReceiver&)>& call) {
  if (!object) return;
  // Chosen first: a receiver that hides the object must not keep the event from the others.
  std::vector<Handle<UIEventReceiver>> receivers = object->GetComponents<UIEventReceiver>();
  std::erase_if(receivers, [](const Handle<UIEventReceiver>& each) { return !each->isActiveAndEnabled(); });
  for (const Handle<UIEventReceiver>& receiver : receivers) {
    if (receiver) LogFailureOf([&] { call(*receiver); });
  }
}

}  // namespace motte
