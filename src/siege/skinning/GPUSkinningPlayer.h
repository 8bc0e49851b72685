#pragma once

#include <atomic>
#include <memory>

#include "host/core/Callback.h"
#include "host/core/Handle.h"
#include "host/render/ShaderValues.h"
#include "siege/skinning/GPUSkinningEnums.h"
#include "siege/skinning/GPUSkinningPlayerJoint.h"
#include "siege/skinning/GPUSkinningPlayerResources.h"

namespace motte::inline host {
class MeshHolder;
class MeshRenderer;
class SceneObject;
}  // namespace motte::inline host

namespace motte {

/// Plays the baked clips of one model: keeps the clip's time, picks the frame and the material variant, writes the
/// frame into the renderer's property block, moves the attach points, applies root motion and raises the clips'
/// events. Its `GPUSkinningPlayerMono` steps it once a frame. Main thread only.
class GPUSkinningPlayer : public Object {
 public:
  using AnimEventHandler = Callback<void(Ref<GPUSkinningPlayer> player, int eventId)>;

  /// Draws `res`'s mesh with a renderer on `object`, which it adds if the object has none.
  GPUSkinningPlayer(SceneObject& object, Ref<GPUSkinningPlayerResources> res);

  /// Plays the clip from its start, unless it plays already: then only a `timeDifference` of 0 or more, `isResetTime`,
  /// a `Once` clip on its last frame or a stopped player starts it again. A name that the animation lacks stops the
  /// player where it stands.
  void Play(const std::string& clipName, bool isResetTime = false, float timeDifference = -1.0F);
  /// Like `Play`, but blends from the clip that plays over `fadeLength` seconds when the clip changes.
  void CrossFade(const std::string& clipName, float fadeLength, bool isResetTime = false, float timeDifference = -1.0F);
  /// Holds the model on the frame it shows; `Resume` goes on from there.
  void Stop() { isPlaying = false; }
  /// Goes on from where it stopped, if it has a clip.
  void Resume() {
    if (playingClip) isPlaying = true;
  }
  /// Advances by `timeDelta` seconds and shows the frame reached.
  void Update(float timeDelta);

  bool IsPlaying() const { return isPlaying; }
  /// Empty when no clip is set.
  std::optional<std::string> PlayingClipName() const;
  /// `Once` when no clip is set.
  GPUSkinningWrapMode WrapMode() const;
  /// The frame shown is the clip's last.
  bool IsTimeAtTheEndOfLoop() const;
  /// The frame shown, as a share of the clip from 0 to 1; 0 without a clip.
  float NormalizedTime() const;
  /// Moves the clip's time to that share of its length, clamped to 0..1.
  void SetNormalizedTime(float value);
  /// Where the player's object stands; zero once it is gone.
  Vector3 Position() const;
  Vector3 LocalPosition() const;

  /// The player moves the model as the clips that have root motion move their root.
  bool RootMotionEnabled() const { return rootMotionEnabled; }
  void SetRootMotionEnabled(bool enabled);
  /// What the player leaves undone while the model is out of view.
  GPUSKinningCullingMode CullingMode() const { return cullingMode; }
  void SetCullingMode(GPUSKinningCullingMode mode) { cullingMode = mode; }
  /// Some camera sees the model, as its visibility group last told.
  bool Visible() const { return visible; }
  /// Shows the model as its visibility group tells; a model that comes into view shows its present frame at once.
  void SetVisible(bool value);
  /// Far models draw the lower meshes of the animation.
  bool LODEnabled() const { return lodEnabled; }
  /// Picks the mesh for the model's distance again.
  void SetLODEnabled(bool value);
  /// Draws this mesh, unless it draws it already.
  void SetLODMesh(const Ref<Mesh>& mesh);

  /// Seconds by which a sibling player of the same model should start ahead: given to `Play`, or the clip's length
  /// less the shared clock.
  float timeDiff() const { return _timeDiff; }
  const Ref<PropertyBlock>& mpb() const { return _mpb; }
  const std::vector<Handle<GPUSkinningPlayerJoint>>& Joints() const { return joints; }
  Handle<MeshRenderer> meshRenderer() const { return _mr; }

  /// Any thread may add and remove handlers; they are called on the main thread, in the order they were added.
  void AddAnimEventHandler(const AnimEventHandler& handler);
  void RemoveAnimEventHandler(const AnimEventHandler& handler);
  /// The one handler that scripts assign; assigning replaces the one they assigned before.
  void SetScriptAnimEventHandler(const AnimEventHandler& handler);

  /// Pushes the property block even while the frame stays the same.
  bool isAlwayUpdateMaterialProperty = false;

  // The state of play, for the player's own steps and for reading.
  /// Seconds into the playing clip.
  float time = 0;
  /// Seconds that the cross-fade under way lasts; 0 or less when none fades.
  float crossFadeTime = -1.0F;
  /// Seconds since the cross-fade began.
  float crossFadeProgress = 0;
  /// Where the clip before stood when it was replaced, advanced since like `time`.
  float lastPlayedTime = 0;
  /// The clip that played before the playing one, which a cross-fade blends from.
  Ref<GPUSkinningClip> lastPlayedClip;
  /// The frame last shown; -1 before the first of the clip.
  int lastPlayingFrameIndex = -1;
  /// The clip of the frame last shown.
  Ref<GPUSkinningClip> lastPlayingClip;
  /// Null before the first clip plays.
  Ref<GPUSkinningClip> playingClip;
  /// What the player shares with the models of the same animation and material; null when it never draws.
  Ref<GPUSkinningPlayerResources> res;
  /// The frame whose root motion was applied last.
  int rootMotionFrameIndex = -1;
  bool rootMotionEnabled = false;
  GPUSKinningCullingMode cullingMode = GPUSKinningCullingMode::CullUpdateTransforms;
  bool visible = false;
  bool lodEnabled = true;
  bool isPlaying = false;
  std::vector<Handle<GPUSkinningPlayerJoint>> joints;

 private:
  using Handlers = std::vector<AnimEventHandler>;

  /// The variant that the state of play calls for; null without resources.
  GPUSkinningMaterial* GetCurrentMaterial() const;
  bool isBlending() const;
  bool isRootMotionOn() const { return rootMotionEnabled && playingClip && playingClip->rootMotionEnabled; }
  /// `fadeLength` is empty for a plain `Play`.
  void PlayClip(GPUSkinningClip* clip, bool isResetTime, float timeDifference, std::optional<float> fadeLength);
  void SetNewPlayingClip(GPUSkinningClip& clip, float timeDifference);
  int CrossFadeFrameIndex() const;
  /// False when an event handler changed the clip or destroyed the model, which ends the step.
  bool UpdateMaterial(float deltaTime, GPUSkinningMaterial& currMtrl);
  void PushPose(int frameIndex, GPUSkinningFrame* frame, int crossFrameIndex, float blend);
  void UpdateJoints(GPUSkinningFrame& frame);
  void DoRootMotion(const GPUSkinningFrame* frame, float weight, bool rotate);
  /// Raises the events after `fromFrame` up to `toFrame`, through the end of a loop when a step of `deltaTime` went
  /// forward past it. False when a handler started a clip or destroyed the model.
  bool UpdateClipEvent(const GPUSkinningClip& clip, int fromFrame, int toFrame, float deltaTime);
  /// A step of `deltaTime` goes round the whole of a looping clip.
  static bool IsLap(const GPUSkinningClip& clip, float deltaTime);
  void ConstructJoints();

  Handle<SceneObject> _go;
  Handle<MeshRenderer> _mr;
  Handle<MeshHolder> _mf;
  float _timeDiff = 0;
  Ref<PropertyBlock> _mpb = New<PropertyBlock>();
  /// Replaced whole on every change, so that a step reads a list that no other thread alters.
  std::atomic<std::shared_ptr<const Handlers>> _onAnimEvent{std::make_shared<const Handlers>()};
  AnimEventHandler _scriptHandler;
  /// The last frame of the clip before, as it was shown before the clip changed: its events up to there are over.
  int _lastCrossFrameIndex = -1;
  /// Counts the clips started, so that a step sees that a handler started one.
  uint64_t _clipGeneration = 0;
  /// The renderer does not show the present frame: the model was out of view, or nothing was shown yet.
  bool _isPoseStale = true;
};

}  // namespace motte
