#pragma once

#include "ui/toolkit/events/EventDelegate.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

/// Binds its object's pointer events to event entries, so that a template can wire them. Under a `UICamera` of the
/// world type it serves the objects of a scene too.
class UIEventTrigger : public UIEventReceiver {
 public:
  enum class Event { PointerClick, PointerDown, PointerUp, PointerEnter, PointerExit, Select, UpdateSelected };

  void OnClick() override { Trigger(Event::PointerClick); }
  void OnPress(bool isPressed) override;
  void OnHover(bool isOver) override { SetPointerInside(isOver); }
  void OnDragOver() override { SetPointerInside(true); }
  void OnDragOut() override { SetPointerInside(false); }
  void OnSelect(bool isSelected) override;

  Ref<EventList> onPointerClick = New<EventList>();
  Ref<EventList> onPointerDown = New<EventList>();
  Ref<EventList> onPointerUp = New<EventList>();
  Ref<EventList> onPointerEnter = New<EventList>();
  Ref<EventList> onPointerExit = New<EventList>();
  Ref<EventList> onSelected = New<EventList>();
  /// Each frame while the object is selected.
  Ref<EventList> onUpdateSelected = New<EventList>();

 protected:
  virtual void Trigger(Event event);
  void OnDisable() override { _isPointerInside = false; }

 private:
  void OnFrame() override;
  void SetPointerInside(bool inside);

  bool _isPointerInside = false;
};

}  // namespace motte
