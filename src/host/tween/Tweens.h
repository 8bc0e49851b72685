#pragma once

#include "host/tween/PathTween.h"
#include "host/tween/Sequence.h"

namespace motte::inline host {

/// Starts tweens and keeps them playing. Durations are seconds. Main thread only.
class Tweens {
 public:
  using Getter = Callback<Value()>;
  using Setter = Callback<void(const Value&)>;

  /// Tweens a number, a vector, a colour or a rotation. A rotation takes the shortest way about each axis, and its end
  /// may be given as Euler angles. The tween dies with the setter's owner.
  static Ref<Tween> To(Getter getter, Setter setter, const Value& end, float duration);

  // The transform is the target of these.
  static Ref<Tween> Move(Transform& transform, Vector3 end, float duration);
  static Ref<Tween> LocalMove(Transform& transform, Vector3 end, float duration);
  static Ref<Tween> Rotate(Transform& transform, Vector3 eulerAngles, float duration);
  static Ref<Tween> LocalRotate(Transform& transform, Vector3 eulerAngles, float duration);
  static Ref<Tween> Scale(Transform& transform, Vector3 end, float duration);
  static Ref<Tween> LookAt(Transform& transform, Vector3 worldPoint, float duration);
  static Ref<PathTween> Path(Transform& transform, PathTween::Route route, float duration);

  static Ref<Sequence> NewSequence();

  /// The live tweens with that id or target, those inside sequences apart.
  static std::vector<Ref<Tween>> Find(const Value& idOrTarget);
  static bool IsTweening(const Value& idOrTarget);
  /// Gives how many there were.
  static int Kill(const Value& idOrTarget, bool complete = false);
  static void KillAll(bool complete = false);

 private:
  static std::vector<Ref<Tween>>& live();
  static void Update(UpdateType type);
  template <class T>
  static Ref<T> Run(Ref<T> tween, const Value& target = {});
};

}  // namespace motte::inline host
