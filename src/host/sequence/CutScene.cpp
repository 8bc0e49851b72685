/*
 * Plays a cut scene by working out what each track shows at a given time. `Play`, `Evaluate` and
 * `OnFrame` all end in `MoveTo`, which stores the time and then applies each track's active spans,
 * pose, clip and sounds, in that order. The picture is computed from the time alone, so it can
 * jump either way. Sounds also depend on where the move started, and each caller picks that value
 * to play or mute them.
 */
#include "host/sequence/CutScene.h"

#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/media/sound/Sounds.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/sequence/CutSceneAsset.h"

namespace motte::inline host {
namespace {

using Track = CutSceneAsset::Track;
using Pose = CutSceneAsset::Pose;

/// The value of one part of the pose at `seconds`, between the keys that have it; held before the first and after
/// the last. None when no key has it.
template <class T, class Blend>
std::optional<T> PoseAt(const std::vector<Pose>& poses, std::optional<T> Pose::* part, float seconds, Blend blend) {
  // The scan stops at the first later key, so keys must be in order of time. With positions at 1
  // and 3 seconds, 0.5 gives the first, 1.5 blends them at (1.5 - 1) / (3 - 1) = 0.25, and 4 gives
  // the last. Two keys at the same time make a jump, as the second takes over from that moment.
  const Pose* before = nullptr;
  for (const Pose& key : poses) {
    if (!(key.*part)) continue;
    if (key.time > seconds) {
      if (!before || key.time <= before->time) return key.*part;
      return blend(*(before->*part), *(key.*part), (seconds - before->time) / (key.time - before->time));
    }
    before = &key;
  }
  return before ? before->*part : std::nullopt;
}

void ShowActive(const Track& track, SceneObject& target, float seconds) {
  // A track without spans leaves the target's state alone.
  if (track.active.empty()) return;
  // The end is excluded: a span up to 2 seconds is over at 2, and one starting at 2 follows
  // without a gap.
  const bool inside = std::ranges::any_of(
      track.active, [seconds](const CutSceneAsset::Span& span) { return seconds >= span.start && seconds < span.end; });
  target.SetActive(inside);
}

void ShowPose(const Track& track, Transform& target, float seconds) {
  const auto lerp = [](Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, t); };
  if (const auto position = PoseAt(track.poses, &Pose::position, seconds, lerp)) target.SetLocalPosition(*position);
  if (const auto rotation = PoseAt(track.poses, &Pose::rotation, seconds, Quaternion::Slerp)) {
    target.SetLocalRotation(*rotation);
  }
  if (const auto scale = PoseAt(track.poses, &Pose::scale, seconds, lerp)) target.SetLocalScale(*scale);
}

/// The latest clip that has started is posed at its own time, held at its end.
void ShowClip(const Track& track, SceneObject& target, float seconds) {
  // Searches from the back, so the clips must be stored in order of their start.
  const auto started =
      std::ranges::find_if(track.clips.rbegin(), track.clips.rend(),
                           [seconds](const CutSceneAsset::Clip& clip) { return clip.start <= seconds; });
  if (started == track.clips.rend()) return;
  const Handle<Animation> animation = target.GetComponent<Animation>();
  if (!animation) return;
  const Ref<AnimationClip> clip = animation->GetClip(started->name);
  if (!clip) return;
  // A negative length stands for the clip's own. With a start of 2 and a length of 3, second 4
  // shows the clip at 2, and second 10 holds it at 3.
  const float length = started->length >= 0 ? started->length : clip->length();
  animation->Sample(started->name, std::min(seconds - started->start, length));
}

}  // namespace

void CutScene::Play() {
  if (!asset) return;
  _playing = true;
  // Starting below 0 lets cues at exactly 0 sound, since a cue must lie after `from`.
  MoveTo(0, -1);
}

void CutScene::Resume() {
  // At the end this does nothing; only `Play` starts over.
  if (asset && _time < duration()) _playing = true;
}

void CutScene::Pause() { _playing = false; }

void CutScene::Stop() {
  _playing = false;
  // Shows the opening moment again, without its sounds.
  Evaluate(0);
}

// No cue lies after infinity, so jumping to a time is silent.
void CutScene::Evaluate(float seconds) { MoveTo(std::clamp(seconds, 0.0F, duration()), INFINITY); }

float CutScene::duration() const { return asset ? asset->duration : 0; }

void CutScene::OnFirstFrame() {
  if (playOnAwake) Play();
}

void CutScene::OnFrame() {
  if (!_playing) return;
  // The old time is passed before `MoveTo` overwrites it, so successive frames cover adjoining
  // stretches. Going from 0.98 to 1.02 sounds a cue at 1, and the next frame starts beyond it. A
  // long last frame is cut to the duration and still sounds the cues up to there.
  MoveTo(std::min(_time + Clock::deltaTime(), duration()), _time);
  if (_time >= duration()) _playing = false;
}

void CutScene::MoveTo(float seconds, float from) {
  _time = seconds;
  // The scene may be swapped or the player destroyed by what it shows.
  const Ref<CutSceneAsset> scene = asset;
  if (!scene) return;
  const Handle<CutScene> self(this);
  for (const Track& track : scene->tracks) {
    if (!self) return;
    // An empty target means the player's own object; otherwise the search starts from its
    // transform.
    const Handle<Transform> found =
        track.target.empty() ? Handle<Transform>(&transform()) : transform().Find(track.target);
    // A track whose target is not found is skipped whole, sounds included.
    if (!found) continue;
    SceneObject& target = found->sceneObject();
    ShowActive(track, target, seconds);
    ShowPose(track, *found, seconds);
    ShowClip(track, target, seconds);
    for (const CutSceneAsset::Cue& cue : track.sounds) {
      if (cue.time > from && cue.time <= seconds) Sounds::instance().Post(cue.event, target);
    }
  }
}

}  // namespace motte::inline host
