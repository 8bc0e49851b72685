#pragma once

#include "host/tween/Tweens.h"

// Private to this folder.
namespace motte::inline host {

/// The tween of `Tweens::To`.
class ValueTween final : public Tween {
 public:
  /// Throws `Error` for an end value that cannot be tweened.
  ValueTween(Tweens::Getter getter, Tweens::Setter setter, const Value& end, float duration);

 private:
  using Channels = std::array<double, 4>;

  static Channels Split(const Value& value);
  Value Join(const Channels& channels) const;
  float Prepare() override;
  void Apply(const Moment& moment) override;
  bool hasSubject() const override { return static_cast<bool>(_setter); }
  void OnKilled() override;

  Tweens::Getter _getter;
  Tweens::Setter _setter;
  /// Of the value that the getter gave.
  Value::Kind _kind = Value::Kind::None;
  Channels _start{}, _end;
};

}  // namespace motte::inline host
