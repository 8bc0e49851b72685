#pragma once

#include <vector>

#include "host/anim/AnimationClip.h"
#include "host/core/Handle.h"

// Private to this folder.
namespace motte::inline host {

class Component;
class Renderer;
class Transform;
struct Member;

/// Blends clips into the objects of one tree. Each clip is bound once to the objects that its curves name, so that a
/// frame only evaluates and writes. A curve whose object or component is missing is skipped.
class PoseMixer {
 public:
  explicit PoseMixer(SceneObject& root);
  ~PoseMixer();

  /// Gives the clip's number in the mixer; the same clip gets the same number.
  int Bind(const Ref<AnimationClip>& clip);
  /// Starts a pose.
  void Begin();
  /// Adds the clip as it stands at `seconds`, with that weight.
  void Add(int clip, float seconds, float weight);
  /// Writes the channels that the clips added to, each blended by its weights.
  void Apply();
  /// Poses the objects as that clip alone stands at `seconds`: `Begin`, `Add` with weight 1 and `Apply` in one pass.
  void Pose(int clip, float seconds);

 private:
  struct Channel;
  struct Target;
  struct Mix;
  struct Bound {
    Ref<AnimationClip> clip;
    std::vector<int> channels;
    std::vector<size_t> hints;
  };

  int ChannelFor(const ClipCurve& curve);
  /// Writes a channel's blend.
  void WriteBlend(size_t channel);
  /// Writes numbers that need no blending.
  void Write(size_t channel, const float* value, const ClipCurve& source);

  Handle<SceneObject> _root;
  std::vector<Bound> _clips;
  std::vector<Channel> _channels;
  std::vector<Target> _targets;
  std::vector<Mix> _mixes;
  /// The channels that the pose under way has touched.
  std::vector<int> _touched;
};

/// Calls the methods of the events of `clip` that the play head passes going from `from` to `to` seconds of playing,
/// on the components of `target`, in the order it passes them. The times are unwrapped and may fall, so that a loop
/// fires its events in each round, a ping-pong in each pass either way, and a clip played backwards as it goes; each
/// event fires once each time it is passed.
void FireClipEvents(SceneObject& target, const AnimationClip& clip, WrapMode mode, float from, float to);

}  // namespace motte::inline host
