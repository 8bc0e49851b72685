#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

class CutSceneAsset;

/// Plays a cut-scene on the objects under its object: it shows and hides them, moves them, poses their animations and
/// posts their sounds, on the scaled clock, in the frame step. It holds the last moment when the scene is over, and
/// ends with its object.
class CutScene final : public Component {
 public:
  /// From the start. Nothing without a scene.
  void Play();
  /// Goes on from where it was stopped.
  void Resume();
  /// Stays where it is.
  void Pause();
  /// Back to the start, and shows the objects as they stand there.
  void Stop();
  /// Shows the objects as the scene has them at `seconds`, without posting sounds.
  void Evaluate(float seconds);

  bool isPlaying() const { return _playing; }
  /// Seconds from the start.
  float time() const { return _time; }
  /// Seconds; 0 without a scene.
  float duration() const;
  /// Seconds until the end, 0 once it is over.
  float remainingTime() const { return std::max(duration() - _time, 0.0F); }

  Ref<CutSceneAsset> asset;
  /// Plays when the object becomes active for the first time.
  bool playOnAwake = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  /// Moves to `seconds`, posting the sounds whose times lie after `from` and up to it.
  void MoveTo(float seconds, float from);

  float _time = 0;
  bool _playing = false;
};

}  // namespace motte::inline host
