#pragma once

#include "ui/toolkit/events/UIEventTrigger.h"

namespace motte {

/// An event trigger that calls functions of its object in place of event entries.
class UEventTriggerListener : public UIEventTrigger {
 public:
  using Delegate = Callback<void(Handle<SceneObject>)>;

  /// The object's listener, added when it has none.
  static UEventTriggerListener& Get(SceneObject& object) { return *object.GetOrAddComponent<UEventTriggerListener>(); }

  Delegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

 protected:
  void Trigger(Event event) override {
    const Delegate* const inEventOrder[] = {&onClick, &onDown, &onUp, &onEnter, &onExit, &onSelect, &onUpdateSelect};
    (*inEventOrder[static_cast<int>(event)])(sceneObject());
  }
};

}  // namespace motte
