/*
 * Adds up the horizontal movement that the object's `UIEventListener` reports and, when the press
 * ends, tells its direction if it was long enough.
 */
#include "ui/toolkit/events/DragTabEventHandler.h"

#include "ui/toolkit/events/UIEventListener.h"

namespace motte {
namespace {

/// A swipe is longer than this many pixels.
constexpr float kSwipeLength = 20;

}  // namespace

void DragTabEventHandler::OnFirstFrame() {
  UIEventListener& listener = UIEventListener::Get(sceneObject());
  listener.onDrag = {this, [this](Handle<SceneObject>, Vector2 delta) { _travel += delta.x; }};
  listener.onPress = {this, [this](Handle<SceneObject>, bool isPressed) { OnPress(isPressed); }};
}

void DragTabEventHandler::OnPress(bool isPressed) {
  // Reset on press and release alike, so no travel carries over: -25 reports false, exactly 20
  // nothing.
  const float travel = std::exchange(_travel, 0);
  if (!isPressed && std::abs(travel) > kSwipeLength) onDragTabEvent(travel > 0);
}

}  // namespace motte
