#include "siege/flipbook/DynamicBakeMesh.h"

#include <chrono>
#include <cmath>

#include "host/anim/Animation.h"
#include "host/anim/AnimationState.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte {
namespace {

/// How far short of its end a clip that does not loop stops, in seconds.
constexpr float kEndMargin = 0.0001F;
/// How long a stepped frame waits for the worker before it shows what it has.
constexpr auto kStepWait = std::chrono::seconds(2);

template <class List>
using ByClip = std::map<std::string, std::shared_ptr<const List>, std::less<>>;
/// Animation name → bound node's name → clip name → one entry a frame.
template <class List>
using PoseCache = std::map<std::string, std::map<std::string, ByClip<List>, std::less<>>, std::less<>>;

/// The process-wide caches. The lists in them are never changed: a bake puts a longer copy in place of a list, so a
/// list that a model holds stays as it was.
struct BakeCaches {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<const DynamicBakeMesh::FrameList>, std::less<>> bakeMeshCache;
  PoseCache<std::vector<Vector3>> bindBonePosCache;
  PoseCache<std::vector<Quaternion>> bindBoneDirCache;

  static BakeCaches& instance() {
    static BakeCaches caches;
    return caches;
  }
};

std::string ClipKey(std::string_view animationName, std::string_view clipName) {
  std::string key(animationName);
  key += '@';
  key += clipName;
  return key;
}

WrapMode WrapModeOf(const AnimationState& state) {
  return state.wrapMode != WrapMode::Default ? state.wrapMode : state.clip ? state.clip->wrapMode : WrapMode::Default;
}

std::string_view WrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::PingPong:
      return "PingPong";
    case WrapMode::ClampForever:
      return "ClampForever";
    default:
      return "Once";
  }
}

template <class List>
std::shared_ptr<const List> Find(const ByClip<List>& lists, std::string_view clip) {
  const auto found = lists.find(clip);
  return found == lists.end() ? nullptr : found->second;
}

/// A copy of the list to add to, or a new one.
template <class List>
List Extend(const ByClip<List>& lists, std::string_view clip) {
  const std::shared_ptr<const List> found = Find(lists, clip);
  return found ? *found : List{};
}

bool IsValidInterval(float seconds) { return std::isfinite(seconds) && seconds > 0; }

}  // namespace

DynamicBakeMesh::DynamicBakeMesh() = default;
DynamicBakeMesh::~DynamicBakeMesh() = default;

float DynamicBakeMesh::bakeOneFrameTime() const {
  const std::lock_guard lock(_lock);
  return _state.bakeOneFrameTime;
}

void DynamicBakeMesh::SetBakeOneFrameTime(float seconds) {
  if (!IsValidInterval(seconds)) {
    throw Error("DynamicBakeMesh.bakeOneFrameTime must be a number of seconds above 0, not " + std::to_string(seconds));
  }
  const std::lock_guard lock(_lock);
  _state.bakeOneFrameTime = seconds;
}

float DynamicBakeMesh::movieSpeedPercent() const {
  const std::lock_guard lock(_lock);
  return _state.movieSpeedPercent;
}

void DynamicBakeMesh::SetMovieSpeedPercent(float percent) {
  const std::lock_guard lock(_lock);
  _state.movieSpeedPercent = percent;
}

bool DynamicBakeMesh::isIgnoreTimeScale() const {
  const std::lock_guard lock(_lock);
  return _state.isIgnoreTimeScale;
}

void DynamicBakeMesh::SetIsIgnoreTimeScale(bool isIgnoreTimeScale) {
  const std::lock_guard lock(_lock);
  _state.isIgnoreTimeScale = isIgnoreTimeScale;
}

std::string DynamicBakeMesh::curMotionName() const {
  const std::lock_guard lock(_lock);
  return _state.curMotionName;
}

void DynamicBakeMesh::SetStartMotion(std::string motionName) {
  const std::lock_guard lock(_lock);
  _state.curMotionName = std::move(motionName);
}

int DynamicBakeMesh::curFrameIndex() const {
  const std::lock_guard lock(_lock);
  return _state.curFrameIndex;
}

bool DynamicBakeMesh::isStepPending() const {
  const std::lock_guard lock(_lock);
  return _state.stepsDone < _state.stepsQueued;
}

Ref<Mesh> DynamicBakeMesh::curMesh() const {
  const std::lock_guard lock(_lock);
  const FrameList* frames = _state.shownFrames.get();
  const auto index = static_cast<size_t>(_state.curFrameIndex);
  return frames && index < frames->size() ? (*frames)[index] : nullptr;
}

std::optional<BoneData> DynamicBakeMesh::boneDataOf(const Handle<Transform>& node) const {
  const std::lock_guard lock(_lock);
  for (size_t i = 0; i < _boundNodes.size(); ++i) {
    if (node && _boundNodes[i].node.get() == node.get()) return _state.boneDataMap[i];
  }
  return std::nullopt;
}

void DynamicBakeMesh::AddAnimEventHandler(AnimEventHandler handler) {
  const std::lock_guard lock(_handlersLock);
  _onAnimEvent.push_back(std::move(handler));
  _hasHandlers = true;
}

void DynamicBakeMesh::RemoveAnimEventHandler(const AnimEventHandler& handler) {
  const std::lock_guard lock(_handlersLock);
  const auto found = std::find(_onAnimEvent.begin(), _onAnimEvent.end(), handler);
  if (found != _onAnimEvent.end()) _onAnimEvent.erase(found);
  _hasHandlers = !_onAnimEvent.empty();
}

std::shared_ptr<const DynamicBakeMesh::FrameList> DynamicBakeMesh::CachedFrames(const std::string& clipKey) {
  BakeCaches& caches = BakeCaches::instance();
  const std::lock_guard lock(caches.lock);
  const auto found = caches.bakeMeshCache.find(clipKey);
  return found == caches.bakeMeshCache.end() ? nullptr : found->second;
}

void DynamicBakeMesh::ClearBakeMeshCache() {
  BakeCaches& caches = BakeCaches::instance();
  decltype(caches.bakeMeshCache) meshes;
  {
    const std::lock_guard lock(caches.lock);
    meshes.swap(caches.bakeMeshCache);
    caches.bindBonePosCache.clear();
    caches.bindBoneDirCache.clear();
  }
  for (const auto& [key, frames] : meshes) {
    for (const Ref<Mesh>& mesh : *frames) mesh->Clear();
  }
}

void DynamicBakeMesh::OnCreate() {
  ThreadMonoBehavior::OnCreate();
  SetUp();
}

void DynamicBakeMesh::OnDestroy() {
  ThreadMonoBehavior::OnDestroy();
  const std::lock_guard lock(_handlersLock);
  _onAnimEvent.clear();
  _hasHandlers = false;
}

void DynamicBakeMesh::SetUp() {
  SetUpdateFun([this](float deltaTime, float unscaledDeltaTime) { ThreadUpdate(deltaTime, unscaledDeltaTime); });
  _animation = sceneObject().GetComponent<Animation>();
  _skinned = sceneObject().GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
  if (!_animation || !_skinned) {
    Log::Error("DynamicBakeMesh on \"" + sceneObject().name +
               "\" needs an Animation on its object and a SkinnedMeshRenderer below it; it shows nothing");
    return;
  }

  // Until a frame gives it a pose, a node keeps the one it had before the bake moved it.
  std::map<Transform*, BoneData> startPoses;
  if (_bindBoneNode) {
    for (const auto& [node, bone] : *_bindBoneNode) {
      if (node) startPoses[node.get()] = {node->localPosition(), node->localRotation()};
    }
  }
  const float oneFrameTime = bakeOneFrameTime();
  for (const std::string& clip : _animation->clipNames()) BakeOneClipMesh(curAnimationName, clip, oneFrameTime);

  // Bind the nodes to the poses baked for them. A node outside the model, which the bake skips, follows nothing, even
  // where another model of the kind has a node of its name.
  std::vector<BoneData> poses;
  if (_bindBoneNode) {
    BakeCaches& caches = BakeCaches::instance();
    const std::lock_guard lock(caches.lock);
    const auto positions = caches.bindBonePosCache.find(curAnimationName);
    const auto rotations = caches.bindBoneDirCache.find(curAnimationName);
    for (const auto& [node, bone] : *_bindBoneNode) {
      if (!node || !node->IsChildOf(_animation->transform()) || positions == caches.bindBonePosCache.end() ||
          rotations == caches.bindBoneDirCache.end()) {
        continue;
      }
      const auto nodePositions = positions->second.find(node->sceneObject().name);
      const auto nodeRotations = rotations->second.find(node->sceneObject().name);
      if (nodePositions == positions->second.end() || nodeRotations == rotations->second.end()) continue;
      _boundNodes.push_back({node, nodePositions->second, nodeRotations->second});
      poses.push_back(startPoses[node.get()]);
    }
  }
  _bindBoneNode = nullptr;
  {
    const std::lock_guard lock(_lock);
    _state.boneDataMap = std::move(poses);
  }

  SceneObject& skinnedObject = _skinned->sceneObject();
  const Handle<SceneObject> shown = SceneObject::Create(skinnedObject.name, skinnedObject.transform().parent());
  Transform& placed = shown->transform();
  placed.SetLocalPosition(skinnedObject.transform().localPosition());
  placed.SetLocalRotation(skinnedObject.transform().localRotation());
  placed.SetLocalScale(skinnedObject.transform().localScale());
  shown->SetLayer(sceneObject().layer());
  _meshFilter = shown->AddComponent<MeshHolder>();
  _meshRenderer = shown->AddComponent<MeshRenderer>();
  // The host's renderers cast and receive no shadows and use no probes, so there is nothing to switch off.
  _meshRenderer->SetSharedMaterial(_skinned->sharedMaterial());
  _myMaterial = _meshRenderer->material();
  _myShader = _myMaterial ? _myMaterial->shader() : nullptr;

  _animation->Destroy();
  _skinned->Destroy();
  for (const Handle<SceneObject>& object : destoryList) {
    if (object) object->Destroy();
  }
  destoryList.clear();

  const std::string motion = curMotionName();
  ChangeMotion(motion, true);
  {
    const std::lock_guard lock(_lock);
    UpdateFrame(_state.curPlayClipName, 0, false);
    _poses = _state.boneDataMap;
  }
  Apply(curMesh(), std::nullopt);
}

void DynamicBakeMesh::BakeOneClipMesh(const std::string& animationName, const std::string& clipName,
                                      float oneFrameTime) {
  const Ref<AnimationState> state = _animation->GetState(clipName);
  if (!state || !state->clip) {
    Log::Error("Unable to get clip '" + clipName + "' (" + _animation->sceneObject().name + ")");
    return;
  }
  const std::string key = ClipKey(animationName, clipName);
  _motionWrapMode.try_emplace(clipName, WrapModeOf(*state));

  const double frameCount = static_cast<double>(state->length()) / oneFrameTime;
  BakeCaches& caches = BakeCaches::instance();
  std::unique_lock lock(caches.lock);
  const auto cached = caches.bakeMeshCache.find(key);
  FrameList frames = cached == caches.bakeMeshCache.end() ? FrameList{} : *cached->second;
  if (static_cast<double>(frames.size()) >= frameCount) return;

  // The pairs that can be baked: a node outside the animated object is skipped for good.
  Transform& animated = _animation->transform();
  struct Pair {
    Transform* node;
    Transform* bone;
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
  };
  std::vector<Pair> pairs;
  int outside = 0;
  if (_bindBoneNode && _bindBoneNode->Count() > 0) {
    auto& positions = caches.bindBonePosCache[animationName];
    auto& rotations = caches.bindBoneDirCache[animationName];
    for (const auto& [node, bone] : *_bindBoneNode) {
      if (!node || !bone) continue;
      if (!node->IsChildOf(animated)) {
        ++outside;
        continue;
      }
      const std::string& name = node->sceneObject().name;
      pairs.push_back({node.get(), bone.get(), Extend(positions[name], clipName), Extend(rotations[name], clipName)});
    }
  }
  lock.unlock();
  for (int i = 0; i < outside; ++i) Log::Warning("绑定的骨骼节点并不属于动画对象");

  const Vector3 skinScale = _skinned->transform().localScale();
  _animation->Play(clipName);
  for (size_t i = frames.size(); static_cast<double>(i) < frameCount; ++i) {
    auto mesh = New<Mesh>();
    mesh->name = "BakedFrame" + std::to_string(i);
    _animation->Sample(clipName, static_cast<float>(static_cast<double>(i) * oneFrameTime));
    _skinned->BakeMesh(*mesh);
    for (Pair& pair : pairs) {
      // Poses go on only where the lists stand level with the meshes.
      if (pair.positions.size() != i || pair.rotations.size() != i) continue;
      pair.positions.push_back(animated.InverseTransformPoint(pair.bone->position()) * skinScale);
      pair.node->SetRotation(Quaternion::LookRotation(animated.InverseTransformDirection(pair.bone->forward())));
      pair.rotations.push_back(pair.node->localRotation());
    }
    frames.push_back(std::move(mesh));
  }
  _animation->Stop();

  lock.lock();
  caches.bakeMeshCache[key] = std::make_shared<const FrameList>(std::move(frames));
  for (Pair& pair : pairs) {
    const std::string& name = pair.node->sceneObject().name;
    caches.bindBonePosCache[animationName][name][clipName] =
        std::make_shared<const std::vector<Vector3>>(std::move(pair.positions));
    caches.bindBoneDirCache[animationName][name][clipName] =
        std::make_shared<const std::vector<Quaternion>>(std::move(pair.rotations));
  }
}

void DynamicBakeMesh::ChangeMotion(const std::string& motionName, bool isResetTime) {
  const std::string key = ClipKey(curAnimationName, motionName);
  float speed = 1;
  if (!_motionNormalSpeed || !_motionNormalSpeed->TryGetValue(motionName, speed)) speed = 1;
  std::shared_ptr<const FrameEvents> events;
  Ref<DictionaryKIntVString> table;
  if (_animationEvent && _animationEvent->TryGetValue(key, table) && table) {
    FrameEvents list;
    for (const auto& [frame, message] : *table) list.emplace_back(frame, message);
    events = std::make_shared<const FrameEvents>(std::move(list));
  }
  const std::shared_ptr<const FrameList> frames = CachedFrames(key);
  const auto wrap = _motionWrapMode.find(motionName);

  const std::lock_guard lock(_lock);
  if (motionName != _state.curMotionName || isResetTime) {
    _state.eventDispathMark.clear();
    _state.eventDispathQueue.clear();
  }
  _state.curMotionName = motionName;
  if (isResetTime) _state.frameTimeCount = 0;
  _state.curPlayClipName = key;
  _state.curMotionSpeed = speed;
  _state.events = std::move(events);
  if (frames) {
    _state.frames = frames;
    // A clip that another model of the kind baked, and this one has not, plays as its default mode would.
    _state.curWrapMode = wrap == _motionWrapMode.end() ? WrapMode::Default : wrap->second;
    _state.curClipMaxPlayTime = _state.bakeOneFrameTime * static_cast<float>(frames->size());
  } else {
    _state.frames = nullptr;
  }
}

void DynamicBakeMesh::SetMotionSpeed(const std::string& motionName, float speed) {
  if (!_motionNormalSpeed) _motionNormalSpeed = New<DictionaryKStringVFloat>();
  _motionNormalSpeed->Set(motionName, speed);
  const std::lock_guard lock(_lock);
  if (motionName == _state.curMotionName) _state.curMotionSpeed = speed;
}

void DynamicBakeMesh::ThreadUpdate(float deltaTime, float unscaledDeltaTime) {
  std::optional<WrapMode> playedAsOnce;
  {
    std::unique_lock lock(_lock);
    struct Done {
      DynamicBakeMesh& mesh;
      std::unique_lock<std::mutex>& lock;
      ~Done() {
        // A model's steps run in the order queued, so the one that ends is the last queued or one before it; a
        // stepped frame waits for each before it queues the next, so catching up forgets only the steps that the
        // worker dropped when it was stopped, which no frame must wait for.
        mesh._state.stepsDone = mesh._state.stepsQueued;
        lock.unlock();
        mesh._stepDone.notify_all();
      }
    } done{*this, lock};
    playedAsOnce = Step(deltaTime, unscaledDeltaTime);
  }
  // Told once the step is whole, so that no motion change comes between its halves.
  if (playedAsOnce) {
    Log::Warning("DynamicBakeMesh 还没有处理动画的" + std::string(WrapModeName(*playedAsOnce)) +
                 "模式，默认当作了WrapMode.Once处理，请添加功能处理！");
  }
}

std::optional<WrapMode> DynamicBakeMesh::Step(float deltaTime, float unscaledDeltaTime) {
  PlayState& state = _state;
  // A clip without frames shows nothing new: the model keeps its last mesh.
  if (!state.frames || state.frames->empty()) return std::nullopt;
  std::optional<WrapMode> playedAsOnce;
  const float max = state.curClipMaxPlayTime;
  float t = state.frameTimeCount +
            state.movieSpeedPercent * state.curMotionSpeed * (state.isIgnoreTimeScale ? unscaledDeltaTime : deltaTime);
  if (std::isnan(t)) t = 0;
  const bool over = t >= max;
  if (over) {
    switch (state.curWrapMode) {
      case WrapMode::Loop:
        // A remainder, so that no time is too long to wrap; a time without end starts the pass again.
        t = std::isfinite(t) ? std::fmod(t, max) : 0;
        break;
      case WrapMode::PingPong:
      case WrapMode::ClampForever:
        playedAsOnce = state.curWrapMode;
        [[fallthrough]];
      case WrapMode::Default:
      case WrapMode::Once:
        t = max - kEndMargin;
        break;
    }
  } else if (t < 0) {
    // Played backwards past its start: a loop comes round from its end, anything else holds its first frame, and so
    // does a loop played backwards without end.
    t = state.curWrapMode == WrapMode::Loop && std::isfinite(t) ? std::fmod(t, max) + max : 0;
  }
  state.frameTimeCount = t;

  // Clamped before it becomes an integer: a wrap mode of no known kind leaves any time past the end as it is.
  const int last = static_cast<int>(state.frames->size()) - 1;
  const float at = std::floor(t / state.bakeOneFrameTime);
  const int frame = at >= static_cast<float>(last) ? last : at > 0 ? static_cast<int>(at) : 0;
  const bool shown = frame == state.curFrameIndex && state.shownClipName == state.curPlayClipName;
  if (!over || !shown) UpdateFrame(state.curPlayClipName, frame, over);
  return playedAsOnce;
}

void DynamicBakeMesh::UpdateFrame(const std::string& curPlayClipName, int frameIndex, bool isOverFrame) {
  PlayState& state = _state;
  if (frameIndex == state.curFrameIndex && curPlayClipName == state.shownClipName) return;
  state.curFrameIndex = frameIndex;
  state.shownClipName = curPlayClipName;
  state.shownFrames = state.frames;

  const std::string& motion = state.curMotionName;
  const auto at = static_cast<size_t>(frameIndex);
  for (size_t i = 0; i < _boundNodes.size(); ++i) {
    const BoundNode& bound = _boundNodes[i];
    BoneData& pose = state.boneDataMap[i];
    const auto positions = bound.positions.find(motion);
    if (positions != bound.positions.end() && at < positions->second->size()) pose.curPos = (*positions->second)[at];
    const auto rotations = bound.rotations.find(motion);
    if (rotations != bound.rotations.end() && at < rotations->second->size()) pose.curDir = (*rotations->second)[at];
  }

  if (!state.events) return;
  const int limit = isOverFrame && state.frames ? static_cast<int>(state.frames->size()) : frameIndex;
  for (const auto& [frame, message] : *state.events) {
    if (frame > limit || state.eventDispathMark.contains(frame)) continue;
    state.eventDispathQueue.push_back(message);
    state.eventDispathMark[frame] = true;
  }
  if (isOverFrame && state.curWrapMode == WrapMode::Loop) state.eventDispathMark.clear();
}

void DynamicBakeMesh::CustomUpdate() {
  if (!_meshFilter) return;
  Ref<Mesh> mesh;
  std::optional<std::string> message;
  {
    std::unique_lock lock(_lock);
    // A stepped frame shows the step of the frame before, whole, so that a stepped run repeats.
    if (Clock::isStepped()) {
      _stepDone.wait_for(lock, kStepWait, [this] {
        return _state.stepsDone >= _state.stepsQueued || !ThreadMonoBehavior::isThreadRun();
      });
    }
    const FrameList* frames = _state.shownFrames.get();
    const auto index = static_cast<size_t>(_state.curFrameIndex);
    if (frames && index < frames->size()) mesh = (*frames)[index];
    _poses = _state.boneDataMap;
    if (_hasHandlers && !_state.eventDispathQueue.empty()) {
      message = std::move(_state.eventDispathQueue.front());
      _state.eventDispathQueue.pop_front();
    }
    ++_state.stepsQueued;
  }
  Apply(mesh, message);
  ThreadMonoBehavior::CustomUpdate();
}

void DynamicBakeMesh::Apply(const Ref<Mesh>& mesh, const std::optional<std::string>& message) {
  if (mesh && _meshFilter->sharedMesh != mesh) _meshFilter->sharedMesh = mesh;
  for (size_t i = 0; i < _poses.size(); ++i) {
    const Handle<Transform>& node = _boundNodes[i].node;
    if (!node) continue;
    node->SetLocalPosition(_poses[i].curPos);
    node->SetLocalRotation(_poses[i].curDir);
  }
  if (!message) return;
  std::vector<AnimEventHandler> handlers;
  {
    const std::lock_guard lock(_handlersLock);
    handlers = _onAnimEvent;
  }
  // A listener that fails is logged, and the others still hear.
  for (const AnimEventHandler& handler : handlers) {
    if (handler) LogFailureOf([&] { handler(Handle(this), *message); });
  }
}

}  // namespace motte
