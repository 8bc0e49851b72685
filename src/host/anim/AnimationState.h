#pragma once

#include "host/anim/AnimationClip.h"

namespace motte::inline host {

/// How one clip of an `Animation` plays: its time, speed, wrap mode and weight. Scripts reach it by the clip's name.
class AnimationState final : public Object {
 public:
  AnimationState(std::string name, Ref<AnimationClip> clip) : name(std::move(name)), clip(std::move(clip)) {}

  float length() const { return clip ? clip->length() : 0; }
  /// Seconds played, which may pass the length; setting it fires no events.
  float time = 0;
  /// Of the length, as the wrap mode folds it: 0.5 is halfway.
  float normalizedTime() const;
  void SetNormalizedTime(float share) { time = share * length(); }
  /// Multiplies the player's time; negative plays backwards.
  float speed = 1;
  /// `Default` takes the clip's, and then the player's.
  WrapMode wrapMode = WrapMode::Default;
  /// Its share of the pose while fading; 1 when it plays alone.
  float weight = 0;
  /// Whether its time moves on and it poses the objects.
  bool enabled = false;

  const std::string name;
  const Ref<AnimationClip> clip;
};

}  // namespace motte::inline host
