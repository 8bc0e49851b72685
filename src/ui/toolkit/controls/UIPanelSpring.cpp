/*
 * Moves an object towards a target a little each frame and shifts its panel's clip offset the
 * opposite way. `Begin` sets up or reuses the component and enables it; `OnFrame` disables it on
 * arrival, refreshes the scroll bars of a scroll view on the same object and then calls
 * `onFinished`.
 */
#include "ui/toolkit/controls/UIPanelSpring.h"

#include "host/scene/Clock.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIMaths.h"

namespace motte {
namespace {

/// From this close it jumps to the target.
constexpr float kArrival = 0.1F;

}  // namespace

UIPanelSpring& UIPanelSpring::Begin(SceneObject& object, Vector3 target, float strength) {
  UIPanelSpring& spring = *object.GetOrAddComponent<UIPanelSpring>();
  spring.target = target;
  spring.strength = strength;
  spring.onFinished = nullptr;
  spring.SetEnabled(true);
  return spring;
}

void UIPanelSpring::OnFrame() {
  const Vector3 before = transform().localPosition();
  Vector3 after = UIMaths::SpringLerp(before, target, strength, Clock::unscaledDeltaTime());
  // Far from the origin a float may have no room for the last small steps.
  const bool isStuck = after == before && Clock::unscaledDeltaTime() > 0;
  // Written as a negation so that a distance that is not a number also ends the motion.
  const bool hasArrived = isStuck || !(Distance(after, target) > kArrival);
  if (hasArrived) after = target;
  transform().SetLocalPosition(after);

  // Undoes the object's rotation and scale, as the clip offset is in its local units: a move of 10
  // at scale 2 shifts the clip by 5.
  const Vector3 moved = transform().localRotation().inverse() * (after - before);
  const Vector3 scale = transform().localScale();
  if (const Handle<UIPanel> panel = GetComponent<UIPanel>(); panel && scale.x * scale.y != 0) {
    panel->SetClipOffset(panel->clipOffset() - Vector2{moved.x / scale.x, moved.y / scale.y});
  }
  // Comes before `onFinished`, so that a motion begun in that callback stays enabled.
  if (hasArrived) SetEnabled(false);
  if (const Handle<UIScrollView> view = GetComponent<UIScrollView>()) view->UpdateScrollbars(false);
  if (hasArrived) onFinished();
}

}  // namespace motte
