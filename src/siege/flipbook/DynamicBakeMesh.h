#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/anim/AnimationClip.h"
#include "host/core/Callback.h"
#include "host/core/Maths.h"
#include "lib/collections/Dictionaries.h"

namespace motte::inline host {
class Animation;
class Material;
class Mesh;
class MeshHolder;
class MeshRenderer;
class SceneObject;
class Shader;
class SkinnedMeshRenderer;
class Types;
}  // namespace motte::inline host

namespace motte {

/// The pose of one bound node in the frame shown: local position and rotation.
struct BoneData {
  Vector3 curPos;
  Quaternion curDir;
};

/// Plays a skinned model as a flip-book of plain meshes. At creation every clip of the model's `Animation` is sampled
/// every `bakeOneFrameTime` seconds and baked into a mesh; the skinned renderer then gives way to a plain one that
/// shows one baked mesh a frame. The meshes, and the poses of the nodes bound to bones, are kept for the whole process
/// under the animation's name and the clip's, so only the first model of a kind bakes. The clips' frame events are
/// handed to the listeners, one a frame. Time moves on the shared worker thread; the main thread shows what it chose.
class DynamicBakeMesh : public ThreadMonoBehavior {
 public:
  /// Called on the main thread with the message of a frame event.
  using AnimEventHandler = Callback<void(Handle<DynamicBakeMesh> srcTarget, std::string eventMsg)>;
  /// The baked meshes of one clip, the index being the frame. Never changed once in the cache.
  using FrameList = std::vector<Ref<Mesh>>;

  DynamicBakeMesh();
  ~DynamicBakeMesh() override;

  /// Plays `motionName` from the time reached, or from its start with `isResetTime`. A new motion, or a reset, forgets
  /// the events queued and passed.
  void ChangeMotion(const std::string& motionName, bool isResetTime);
  /// A factor on the motion's speed, taken by `ChangeMotion`, and at once when it plays.
  void SetMotionSpeed(const std::string& motionName, float speed);
  /// The main-thread step: shows the frame that the worker chose, hands over one queued event, and queues the worker's
  /// step of this frame.
  void CustomUpdate() override;
  /// Moves the time on by a frame of `deltaTime` (or `unscaledDeltaTime` with `isIgnoreTimeScale`) seconds and picks
  /// the frame. The worker's step; any thread.
  void ThreadUpdate(float deltaTime, float unscaledDeltaTime);

  /// Empties every baked mesh, those that models show included, and forgets the caches. For when no model plays.
  static void ClearBakeMeshCache();
  /// The cached frames of a clip key ("animation@clip"); empty when there are none.
  static std::shared_ptr<const FrameList> CachedFrames(const std::string& clipKey);

  /// In seconds, above 0: the sampling interval and the time a frame shows. Read at creation.
  float bakeOneFrameTime() const;
  /// Throws `Error` for 0, a negative number or one that is not finite, and keeps the interval.
  void SetBakeOneFrameTime(float seconds);
  /// A factor on every motion's speed.
  float movieSpeedPercent() const;
  void SetMovieSpeedPercent(float percent);
  /// Moves on the frame's unscaled time, which the game's time scale does not slow.
  bool isIgnoreTimeScale() const;
  void SetIsIgnoreTimeScale(bool isIgnoreTimeScale);
  /// The motion that plays: the name of one of the model's clips.
  std::string curMotionName() const;
  /// The plain renderer that shows the baked meshes, made at creation; none when the model could not be baked.
  const Handle<MeshRenderer>& meshRenderer() const { return _meshRenderer; }
  /// That renderer's own copy of the skin's material.
  const Ref<Material>& myMaterial() const { return _myMaterial; }
  /// The shader of `myMaterial`.
  const Ref<Shader>& myShader() const { return _myShader; }
  /// The frame last chosen, and the mesh of it.
  int curFrameIndex() const;
  Ref<Mesh> curMesh() const;
  /// A worker step is queued and has not run: what a stepped frame waits for before it shows the frame.
  bool isStepPending() const;
  /// The pose of a bound node in the frame last applied; none for a node that follows no bone.
  std::optional<BoneData> boneDataOf(const Handle<Transform>& node) const;

  /// Thread-safe.
  void AddAnimEventHandler(AnimEventHandler handler);
  void RemoveAnimEventHandler(const AnimEventHandler& handler);

  /// Destroyed once the model is baked.
  std::vector<Handle<SceneObject>> destoryList;
  /// The first part of every cache key: models that share it share their meshes.
  std::string curAnimationName;
  /// Speed factors by motion name.
  Ref<DictionaryKStringVFloat> _motionNormalSpeed = New<DictionaryKStringVFloat>();
  /// By clip key: frame → message.
  Ref<DictionaryKStringVDictionaryKIntVString> _animationEvent = New<DictionaryKStringVDictionaryKIntVString>();
  /// Node → the bone it follows. Read once, at creation.
  Ref<DictionaryKTransVTrans> _bindBoneNode = New<DictionaryKTransVTrans>();

 private:
  friend void DescribeSiegeFlipbook(Types& types);

  using Positions = std::vector<Vector3>;
  using Rotations = std::vector<Quaternion>;
  /// By clip name, as the caches keep them.
  template <class List>
  using ByMotion = std::map<std::string, std::shared_ptr<const List>, std::less<>>;
  /// A clip's frame events in stored order.
  using FrameEvents = std::vector<std::pair<int32_t, std::string>>;

  /// What the worker and the main thread share, under `_lock`.
  struct PlayState {
    std::string curMotionName = "stand";
    std::string curPlayClipName;
    /// The key of the clip whose frame `curFrameIndex` is; empty until a frame is shown.
    std::string shownClipName;
    std::shared_ptr<const FrameList> frames;
    std::shared_ptr<const FrameEvents> events;
    WrapMode curWrapMode = WrapMode::Default;
    float curClipMaxPlayTime = 0;
    float frameTimeCount = 0;
    float curMotionSpeed = 1;
    float movieSpeedPercent = 1;
    float bakeOneFrameTime = 0.033F;
    bool isIgnoreTimeScale = false;
    int curFrameIndex = 0;
    /// The frame of `shownFrames` to show.
    std::shared_ptr<const FrameList> shownFrames;
    /// One for each of `_boundNodes`.
    std::vector<BoneData> boneDataMap;
    std::map<int32_t, bool> eventDispathMark;
    std::deque<std::string> eventDispathQueue;
    /// Worker steps queued and finished.
    uint64_t stepsQueued = 0, stepsDone = 0;
  };

  /// One bound node's view of the shared pose caches.
  struct BoundNode {
    Handle<Transform> node;
    ByMotion<Positions> positions;
    ByMotion<Rotations> rotations;
  };

  /// The motion that plays from creation on; a template's setting.
  void SetStartMotion(std::string motionName);

  void OnCreate() override;
  void OnDestroy() override;

  void SetUp();
  void BakeOneClipMesh(const std::string& animationName, const std::string& clipName, float oneFrameTime);
  /// Moves the time and chooses the frame; under `_lock`. Gives the wrap mode that was played as `Once` in its place.
  std::optional<WrapMode> Step(float deltaTime, float unscaledDeltaTime);
  /// Chooses the frame; under `_lock`.
  void UpdateFrame(const std::string& curPlayClipName, int frameIndex, bool isOverFrame);
  /// Shows the mesh and the poses taken from the play state, and hands the message to the listeners.
  void Apply(const Ref<Mesh>& mesh, const std::optional<std::string>& message);

  Handle<Animation> _animation;
  Handle<SkinnedMeshRenderer> _skinned;
  Handle<MeshHolder> _meshFilter;
  Handle<MeshRenderer> _meshRenderer;
  Ref<Material> _myMaterial;
  Ref<Shader> _myShader;
  /// Wrap modes by motion name, from the clips of this model.
  std::map<std::string, WrapMode, std::less<>> _motionWrapMode;
  /// Fixed after creation, so the worker reads it freely.
  std::vector<BoundNode> _boundNodes;

  // Locks: the battle's, then `_lock`, then the shared worker's; `_handlersLock` and the caches' lock are taken alone.
  // Listeners and the log are called outside all of them.
  // The worker reads only frame lists that are never changed again: a bake that completes a list, and
  // `ClearBakeMeshCache`, put a new list in the cache. Under a stepped clock a frame waits for the worker step of the
  // frame before, so a stepped run plays the same every time.
  mutable std::mutex _lock;
  std::condition_variable _stepDone;
  PlayState _state;
  /// Its own lock, so that handlers may come and go from any thread.
  mutable std::mutex _handlersLock;
  std::vector<AnimEventHandler> _onAnimEvent;
  std::atomic<bool> _hasHandlers = false;
  /// The poses being applied; kept to reuse its memory.
  std::vector<BoneData> _poses;
};

}  // namespace motte
