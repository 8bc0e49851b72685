#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/anim/AnimationState.h"
#include "host/scene/Component.h"

namespace motte::inline host {

class PoseMixer;

/// Plays clips by name on its object and the objects below it: one alone, or several while one fades into another.
/// It moves on in the frame step of animation, after `OnFrame` and before `OnLateFrame`, on the scaled clock. Events
/// of the clips call the methods of the components of its object, as `Component::ReceiveMessage` does.
class Animation final : public Component {
 public:
  Animation();
  ~Animation() override;

  /// The clip that `Play()` plays, and that plays on its own when `playAutomatically`.
  Ref<AnimationClip> clip;
  bool playAutomatically = true;
  /// For clips whose state and clip both say `Default`; `Default` itself plays once.
  WrapMode wrapMode = WrapMode::Default;

  /// Each under its own name: the clip's, or the one it was added with.
  std::vector<Ref<AnimationClip>> clips() const;
  /// Replaces the clips, as a template's list does.
  void SetClips(const std::vector<Ref<AnimationClip>>& clips);
  std::vector<std::string> clipNames() const;
  /// Under that name, replacing a clip that had it.
  void AddClip(Ref<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);
  int clipCount() const { return static_cast<int>(_states.size()); }
  /// Null when it has no clip of that name.
  Ref<AnimationClip> GetClip(std::string_view name) const;
  Ref<AnimationState> GetState(std::string_view name) const;

  /// Plays the default clip. False when there is none.
  bool Play();
  /// Plays that clip alone from where its time stands, and stops the others. False when there is no such clip.
  bool Play(std::string_view name);
  /// Fades that clip in, and the others out, over `seconds`. False when there is no such clip.
  bool CrossFade(std::string_view name, float seconds = 0.3F);
  /// Stops every clip and rewinds it.
  void Stop();
  void Stop(std::string_view name);
  void Rewind(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  /// Poses the objects as that clip stands at that time, whether it plays or not, moving no time and firing no event.
  /// False when there is no such clip.
  bool Sample(std::string_view name, float seconds);

  /// Moves every playing clip on by `seconds` of its own clock, poses the objects and fires the events passed.
  void Advance(float seconds);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<AnimationState> Find(std::string_view name) const;
  WrapMode WrapOf(const AnimationState& state) const;

  std::vector<Ref<AnimationState>> _states;
  /// Weights that move towards their targets while fading: state, target, change a second.
  struct Fade {
    Ref<AnimationState> state;
    float target;
    float rate;
  };
  std::vector<Fade> _fades;
  std::unique_ptr<PoseMixer> _mixer;
  /// Each state's time as the frame began, kept to fire the events that the frame passes.
  std::vector<float> _timesBefore;
  /// Its place in the list of playing players.
  size_t _place = SIZE_MAX;
};

}  // namespace motte::inline host
