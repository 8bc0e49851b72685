/*
 * Connects tweeners to the alpha, tint and size of an object, looking the component up afresh on
 * each call, so no handle is kept between samples.
 */
#include "ui/toolkit/tweens/UIPropertyTweener.h"

#include "ui/toolkit/widgets/UIWidget.h"

namespace motte::tweened {

float Alpha::Get(const SceneObject& object) {
  const Handle<UIRect> rect = object.GetComponent<UIRect>();
  return rect ? rect->alpha() : kUsual;
}

// An eased share may leave 0..1 and take the blend along: from 0 to 1, a share of 1.1 gives 1.1,
// set as 1.
void Alpha::Set(SceneObject& object, float alpha) {
  if (const Handle<UIRect> rect = object.GetComponent<UIRect>()) rect->SetAlpha(Clamp01(alpha));
}

Color Tint::Get(const SceneObject& object) {
  const Handle<UIWidget> widget = object.GetComponent<UIWidget>();
  return widget ? widget->color() : kUsual;
}

void Tint::Set(SceneObject& object, Color color) {
  if (const Handle<UIWidget> widget = object.GetComponent<UIWidget>()) widget->SetColor(color);
}

Vector2 Size::Get(const SceneObject& object) {
  const Handle<UIWidget> widget = object.GetComponent<UIWidget>();
  return widget ? widget->localSize() : kUsual;
}

// Sizes are set in whole units, so 100.3 becomes 100.
void Size::Set(SceneObject& object, Vector2 size) {
  const Handle<UIWidget> widget = object.GetComponent<UIWidget>();
  if (widget) widget->SetDimensions(RoundToInt(size.x), RoundToInt(size.y));
}

}  // namespace motte::tweened
