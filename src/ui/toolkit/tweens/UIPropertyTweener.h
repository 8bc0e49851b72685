#pragma once

#include "ui/toolkit/tweens/UITweener.h"

namespace motte {

/// Tweens one property of its object. `Property` has its `Type`, its `kUsual` value, and `Get` and `Set`.
template <class Property>
class UIPropertyTweener final : public UITweener {
 public:
  using Type = typename Property::Type;

  /// Tweens from the present value, with the object's tweener of this kind and of group 0, which is added if need be.
  static UIPropertyTweener& Begin(SceneObject& object, float duration, Type to) {
    const auto present = object.GetComponents<UIPropertyTweener>();
    const auto plain = std::ranges::find(present, 0, [](const auto& each) { return each->tweenGroup; });
    UIPropertyTweener& tweener = plain != present.end() ? **plain : *object.AddComponent<UIPropertyTweener>();
    tweener.from = tweener.value();
    tweener.to = to;
    tweener.PlayAnew(duration);
    return tweener;
  }

  Type value() const { return Property::Get(sceneObject()); }
  void SetValue(Type value) { Property::Set(sceneObject(), value); }

  Type from = Property::kUsual;
  Type to = Property::kUsual;

 private:
  void OnSample(float share) override { SetValue(LerpUnclamped(from, to, share)); }
};

/// On an object that lacks the widget or panel, a property has its usual value and cannot be set.
namespace tweened {

struct Alpha {
  using Type = float;
  static constexpr Type kUsual = 1;
  static Type Get(const SceneObject& object);
  static void Set(SceneObject& object, Type alpha);
};
struct Tint {
  using Type = Color;
  static constexpr Type kUsual = kWhite;
  static Type Get(const SceneObject& object);
  static void Set(SceneObject& object, Type color);
};
struct Size {
  using Type = Vector2;
  static constexpr Type kUsual{100, 100};
  static Type Get(const SceneObject& object);
  static void Set(SceneObject& object, Type size);
};

template <Vector3 (Transform::*kGet)() const, void (Transform::*kSet)(Vector3), int kUsualPart>
struct Pose {
  using Type = Vector3;
  static constexpr Type kUsual{kUsualPart, kUsualPart, kUsualPart};
  static Type Get(const SceneObject& object) { return (object.transform().*kGet)(); }
  static void Set(SceneObject& object, Type value) { (object.transform().*kSet)(value); }
};

}  // namespace tweened

/// Of a widget or a panel.
using UITweenAlpha = UIPropertyTweener<tweened::Alpha>;
using UITweenColor = UIPropertyTweener<tweened::Tint>;
/// A widget's width and height.
using UITweenSize = UIPropertyTweener<tweened::Size>;
// These three are local.
using UITweenPosition = UIPropertyTweener<tweened::Pose<&Transform::localPosition, &Transform::SetLocalPosition, 0>>;
using UITweenRotation =
    UIPropertyTweener<tweened::Pose<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 0>>;
using UITweenScale = UIPropertyTweener<tweened::Pose<&Transform::localScale, &Transform::SetLocalScale, 1>>;

}  // namespace motte
