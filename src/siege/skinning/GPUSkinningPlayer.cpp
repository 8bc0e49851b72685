/*
 * Plays baked clips on one model: it turns time into a frame, has the shared resources write that
 * frame into a property block, and moves attach points, root and events along. Play and CrossFade
 * reach SetNewPlayingClip through PlayClip; Update then picks the material variant and runs
 * UpdateMaterial. Event handlers may start another clip midway, which `_clipGeneration` reveals,
 * so the rest of the step is abandoned. `lastPlayedClip` is the clip being left, `lastPlayingClip`
 * the one whose frame was shown last.
 */
#include "siege/skinning/GPUSkinningPlayer.h"

#include <cmath>

#include "host/core/Error.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

using State = GPUSkinningPlayerResources::MaterialState;

/// The turn that takes `from` onto `to`, both of unit length.
Quaternion FromToRotation(Vector3 from, Vector3 to) {
  const float d = Dot(from, to);
  // For opposite directions both the cross product and 1 + d come to nearly zero and the division
  // below would fail. Any axis at right angles to `from` serves for the half turn; the test on x
  // avoids crossing `from` with a nearly parallel axis.
  if (d < -0.999999F) {
    const Vector3 axis = std::abs(from.x) < 0.9F ? Cross({1, 0, 0}, from) : Cross({0, 1, 0}, from);
    return Quaternion::AngleAxis(180, Normalized(axis));
  }
  const Vector3 c = Cross(from, to);
  // The cross product with 1 + cos as the real part, scaled to unit length, is the half-angle
  // quaternion. For a right angle d is 0 and the length √2, so w is 0.707, the cosine of 45°.
  const float w = 1 + d;
  const float length = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + w * w);
  return {c.x / length, c.y / length, c.z / length, w / length};
}

/// Scans the events of `clip` in their stored order.
template <class Visit>
void ForEachEvent(const GPUSkinningClip& clip, Visit visit) {
  for (const Ref<GPUSkinningAnimEvent>& event : clip.events) {
    if (event) visit(*event);
  }
}

}  // namespace

GPUSkinningPlayer::GPUSkinningPlayer(SceneObject& object, Ref<GPUSkinningPlayerResources> resources)
    : res(std::move(resources)), _go(&object) {
  _mr = object.GetOrAddComponent<MeshRenderer>();
  _mf = object.GetOrAddComponent<MeshHolder>();
  // No clip plays yet, so this picks the variant without root motion or blending.
  GPUSkinningMaterial* variant = GetCurrentMaterial();
  _mr->SetSharedMaterial(variant ? variant->material : nullptr);
  _mf->sharedMesh = res ? res->mesh : nullptr;
  // Bent by its bones, the mesh reaches wherever the animation takes it.
  if (res && res->anim) _mr->SetLocalBounds(res->anim->bounds);
  ConstructJoints();
}

void GPUSkinningPlayer::Play(const std::string& clipName, bool isResetTime, float timeDifference) {
  PlayClip(res && res->anim ? res->anim->FindClip(clipName) : nullptr, isResetTime, timeDifference, -1);
}

void GPUSkinningPlayer::CrossFade(const std::string& clipName, float fadeLength, bool isResetTime,
                                  float timeDifference) {
  GPUSkinningClip* clip = res && res->anim ? res->anim->FindClip(clipName) : nullptr;
  // With nothing to fade from, the first clip starts as Play would start it.
  PlayClip(clip, isResetTime, timeDifference, playingClip ? fadeLength : -1);
}

// A null clip stops playback but leaves `playingClip` in place, so the last pose and the clip's
// name remain. Asking again for a looping clip that is playing changes nothing unless a reset or a
// time difference of 0 or more is given. A finished Once clip starts over.
void GPUSkinningPlayer::PlayClip(GPUSkinningClip* clip, bool isResetTime, float timeDifference, float fadeLength) {
  if (!clip) {
    isPlaying = false;
    return;
  }
  const bool isOther = clip != playingClip.get();
  const bool restart = timeDifference >= 0 || isResetTime || isOther ||
                       (clip->wrapMode == GPUSkinningWrapMode::Once && IsTimeAtTheEndOfLoop()) || !isPlaying;
  if (!restart) return;
  if (isOther && fadeLength >= 0) {
    crossFadeTime = fadeLength;
    crossFadeProgress = 0;
  }
  SetNewPlayingClip(*clip, timeDifference);
}

void GPUSkinningPlayer::SetNewPlayingClip(GPUSkinningClip& clip, float timeDifference) {
  // The events of the clip left behind have fired up to the frame last shown of it.
  _lastCrossFrameIndex = lastPlayingClip == playingClip ? lastPlayingFrameIndex : -1;
  lastPlayedClip = playingClip;
  // No frame of this start has been shown yet. -1 makes UpdateMaterial push the pose even when the
  // same clip restarts on the same frame, and lets an event on frame 0 fire.
  lastPlayingFrameIndex = -1;
  // The clip left behind goes on from here during a fade, so `time` must be saved before it is set
  // to 0.
  lastPlayedTime = time;
  isPlaying = true;
  playingClip = &clip;
  rootMotionFrameIndex = -1;
  time = 0;
  // Counts restarts of the same clip too, which comparing clip pointers would miss.
  ++_clipGeneration;
  _timeDiff = timeDifference >= 0 ? timeDifference : clip.length - (res ? res->time : 0);
}

void GPUSkinningPlayer::Update(float timeDelta) {
  if (!isPlaying || !playingClip) return;
  GPUSkinningMaterial* currMtrl = GetCurrentMaterial();
  // Without a material nothing advances, neither the time nor the fade.
  if (!currMtrl) return;
  // The variant changes when a fade begins or ends, or when root motion is switched, so it is
  // compared on each update.
  if (_mr && _mr->sharedMaterial() != currMtrl->material) _mr->SetSharedMaterial(currMtrl->material);

  // An event handler may change the clip, or destroy the model and so this player: hold both.
  const Ref<GPUSkinningPlayer> self(this);
  const Ref<GPUSkinningClip> clip = playingClip;
  switch (clip->wrapMode) {
    case GPUSkinningWrapMode::Loop:
      // A loop moves on before it is shown, and its time is left to grow past the length;
      // FrameIndexAt wraps it.
      time += timeDelta;
      if (!UpdateMaterial(timeDelta, *currMtrl)) return;
      break;
    case GPUSkinningWrapMode::Once:
      // A clip that plays once is shown first and moved on after, so its first update shows the
      // start. With length 1, time 0.99 and a step of 0.03, this update shows 0.99 and the next
      // one shows the end.
      if (time < clip->length) {
        // Backwards play stops at the start, as forward play stops at the end.
        time = std::max(time, 0.0F);
        // False means that a handler started a clip. Going on would overwrite the new clip's time
        // and age its fade by a step that belongs to the old one.
        if (!UpdateMaterial(timeDelta, *currMtrl)) return;
        time = std::clamp(time + timeDelta, 0.0F, clip->length);
      } else {
        time = clip->length;
        if (!UpdateMaterial(timeDelta, *currMtrl)) return;
      }
      break;
    default:
      throw Error("GPUSkinningPlayer: wrap mode " + std::to_string(static_cast<int>(clip->wrapMode)) +
                  " is not implemented");
  }
  crossFadeProgress += timeDelta;
  lastPlayedTime += timeDelta;
}

bool GPUSkinningPlayer::isBlending() const {
  // The test for a length above 0 also guards the divisions by `crossFadeTime` in UpdateMaterial
  // and SetVisible.
  return lastPlayedClip && crossFadeTime > 0 && crossFadeProgress <= crossFadeTime;
}

GPUSkinningMaterial* GPUSkinningPlayer::GetCurrentMaterial() const {
  if (!res) return nullptr;
  if (!playingClip) return res->GetMaterial(State::RootOff_BlendOff);
  // The variant depends on both clips: whether this one uses root motion, and whether the one
  // fading out was baked with it.
  const bool fromRoot = lastPlayedClip && lastPlayedClip->rootMotionEnabled;
  if (isRootMotionOn()) {
    if (!isBlending()) return res->GetMaterial(State::RootOn_BlendOff);
    return res->GetMaterial(fromRoot ? State::RootOn_BlendOn_CrossFadeRootOn : State::RootOn_BlendOn_CrossFadeRootOff);
  }
  if (!isBlending()) return res->GetMaterial(State::RootOff_BlendOff);
  return res->GetMaterial(fromRoot ? State::RootOff_BlendOn_CrossFadeRootOn : State::RootOff_BlendOn_CrossFadeRootOff);
}

// The outgoing clip keeps moving while it fades: a loop goes round, and a clip that plays once
// holds its last frame.
int GPUSkinningPlayer::CrossFadeFrameIndex() const {
  if (!lastPlayedClip) return 0;
  const int count = lastPlayedClip->frameCount();
  if (lastPlayedClip->wrapMode == GPUSkinningWrapMode::Once && lastPlayedTime >= lastPlayedClip->length) {
    return std::max(count - 1, 0);
  }
  return lastPlayedClip->FrameIndexAt(lastPlayedTime);
}

// Shows the frame for the current `time`, then applies root motion and fires events. Returns false
// when a handler has changed the clip, and the caller must then leave the playback state alone.
bool GPUSkinningPlayer::UpdateMaterial(float deltaTime, GPUSkinningMaterial& currMtrl) {
  const Ref<GPUSkinningClip> clip = playingClip;
  const int frameIndex = clip->FrameIndexAt(time);
  // At 30 frames a second and 60 updates, about every other update ends here: pose, root and
  // events have been dealt with for this frame. A stale pose goes on, because it has yet to reach
  // the renderer.
  if (lastPlayingClip == clip && lastPlayingFrameIndex == frameIndex && !_isPoseStale) {
    res->Update(deltaTime, currMtrl);
    if (isAlwayUpdateMaterialProperty && _mr) _mr->SetPropertyBlock(_mpb.get());
    return true;
  }

  GPUSkinningFrame* frame = clip->FrameAt(frameIndex);
  const bool blending = isBlending();
  const int crossFrameIndex = blending ? CrossFadeFrameIndex() : -1;
  GPUSkinningFrame* crossFrame = blending ? lastPlayedClip->FrameAt(crossFrameIndex) : nullptr;
  // The weight of the new clip: 0.1 seconds into a fade of 0.4 it is 0.25, and without a fade it
  // is 1.
  const float blend = blending ? std::clamp(crossFadeProgress / crossFadeTime, 0.0F, 1.0F) : 1.0F;

  // The shared clock and the spheres move on also when no model is in view, or none would come back into it.
  res->Update(deltaTime, currMtrl);
  if (visible || cullingMode == GPUSKinningCullingMode::AlwaysAnimate) {
    PushPose(frameIndex, frame, crossFrameIndex, blend);
  } else {
    _isPoseStale = true;
  }

  // Out of view the pose stays stale, so the same frame can come through here several times.
  // `rootMotionFrameIndex` keeps it from moving the root more than once.
  if (isRootMotionOn() && frameIndex != rootMotionFrameIndex && cullingMode != GPUSKinningCullingMode::CullCompletely) {
    rootMotionFrameIndex = frameIndex;
    // The outgoing step comes first and does not turn the model, so both steps start from the same
    // forward direction. At a weight of 0.25 the model moves three quarters of the old step and a
    // quarter of the new; the turn is that of the new clip alone.
    DoRootMotion(crossFrame, 1 - blend, false);
    DoRootMotion(frame, blend, true);
  }

  // The frame counts as shown before its events run, so that a handler that changes the clip leaves this one here.
  const int lastFrameIndex = lastPlayingClip == clip ? lastPlayingFrameIndex : -1;
  lastPlayingFrameIndex = frameIndex;
  lastPlayingClip = clip;
  const bool forward = deltaTime > 0;
  if (!UpdateClipEvent(*clip, lastFrameIndex, frameIndex, forward)) return false;
  if (crossFrame) {
    const Ref<GPUSkinningClip> previous = lastPlayedClip;
    // The index is stored before handlers run, so a frame counts as passed whatever they do. It
    // started at the frame last shown before the fade, so events that had fired by then do not
    // repeat.
    const int from = std::exchange(_lastCrossFrameIndex, crossFrameIndex);
    if (!UpdateClipEvent(*previous, from, crossFrameIndex, forward)) return false;
  }
  return true;
}

// Needs `res` and `playingClip`, which both callers make sure of. A `crossFrameIndex` of -1 means
// that there is no fade.
void GPUSkinningPlayer::PushPose(int frameIndex, GPUSkinningFrame* frame, int crossFrameIndex, float blend) {
  const GPUSkinningClip* previous = crossFrameIndex >= 0 ? lastPlayedClip.get() : nullptr;
  GPUSkinningFrame* crossFrame = previous ? previous->FrameAt(crossFrameIndex) : nullptr;
  res->UpdatePlayingData(*_mpb, *playingClip, frameIndex, frame, isRootMotionOn(), previous, crossFrameIndex,
                         crossFrame, blend);
  if (_mr) _mr->SetPropertyBlock(_mpb.get());
  // Attach points follow the new clip's frame alone, also during a fade.
  if (frame) UpdateJoints(*frame);
  _isPoseStale = false;
}

void GPUSkinningPlayer::UpdateJoints(GPUSkinningFrame& frame) {
  if (joints.empty() || !res || !res->anim) return;
  const GPUSkinningAnimation& anim = *res->anim;
  for (size_t i = 0; i < joints.size();) {
    GPUSkinningPlayerJoint* joint = joints[i].get();
    if (!joint) {
      // The point was destroyed elsewhere. The next one slides into slot i, so i stays as it is.
      joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
    // A negative index becomes a huge one here, and the range check then skips it too.
    const auto bone = static_cast<size_t>(joint->boneIndex);
    if (bone >= frame.matrices.size() || bone >= anim.bones.size() || !anim.bones[bone]) continue;
    // A skinning matrix includes the bind pose. Multiplying by the inverse takes that out and
    // leaves the bone's own placement in the model.
    Matrix4 m = frame.matrices[bone] * anim.bones[bone]->BindposeInv();
    // With root motion the object itself carries the root's movement, so the root's matrix is
    // removed here, or the point would move twice.
    if (isRootMotionOn()) m = frame.RootMotionInv(anim.rootBoneIndex) * m;
    joint->transform().SetLocalPosition(m.TransformPoint({}));
    const Vector3 axis = m.TransformVector({1, 0, 0});
    const float length = Length(axis);
    // The point's x axis is turned along the bone's. An axis scaled to nothing has no direction,
    // and the rotation then stays as it was.
    if (length > 0) joint->transform().SetLocalRotation(FromToRotation({1, 0, 0}, axis * (1 / length)));
  }
}

void GPUSkinningPlayer::DoRootMotion(const GPUSkinningFrame* frame, float weight, bool rotate) {
  if (!frame || !_go) return;
  Transform& transform = _go->transform();
  // The baked turn is applied to the model's current forward, so the step follows the way the
  // model faces.
  const Vector3 step = frame->rootMotionDeltaPositionQ * transform.forward() * frame->rootMotionDeltaPositionL * weight;
  transform.SetPosition(transform.position() + step);
  if (rotate) transform.SetRotation(transform.rotation() * frame->rootMotionDeltaRotation);
}

bool GPUSkinningPlayer::UpdateClipEvent(const GPUSkinningClip& clip, int fromFrame, int toFrame, bool forward) {
  if (clip.events.empty() || fromFrame == toFrame) return true;
  // This list is never altered once published. Handlers added or removed during the calls below
  // take effect from the next round on.
  const std::shared_ptr<const Handlers> handlers = _onAnimEvent.load();
  if (handlers->empty()) return true;

  // Every event passed over fires once, in the order of the frames. Past a wrap the frames after `fromFrame` come
  // first, then those up to `toFrame`; frame 0 of a loop fires on its first pass only.
  const bool wrapped = forward && toFrame < fromFrame;
  // In a loop of 30 frames, a step from 28 to 2 is a wrap: frames 29, 1 and 2 are due. A step from
  // 3 to 6 makes 4, 5 and 6 due.
  const auto due = [&](int index) {
    return wrapped ? index > fromFrame || (index > 0 && index <= toFrame) : index > fromFrame && index <= toFrame;
  };
  const int count = std::max(clip.frameCount(), 1);
  // Frames after the wrap are moved up by one length, so 29, 1 and 2 sort as 29, 31 and 32.
  const auto order = [&](int index) { return wrapped && index <= toFrame ? index + count : index; };
  std::vector<std::pair<int, int>> fired;  // (order, eventId), in stored order within a frame
  ForEachEvent(clip, [&](const GPUSkinningAnimEvent& event) {
    if (due(event.frameIndex)) fired.emplace_back(order(event.frameIndex), event.eventId);
  });
  std::stable_sort(fired.begin(), fired.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  const uint64_t generation = _clipGeneration;
  const Ref<GPUSkinningPlayer> self(this);
  const Ref<GPUSkinningClip> held(const_cast<GPUSkinningClip*>(&clip));
  for (const auto& [unused, eventId] : fired) {
    for (const AnimEventHandler& handler : *handlers) handler(self, eventId);
    // The handlers of one event all run before this test; the events after it belong to a clip
    // that has been left, and are dropped.
    if (_clipGeneration != generation) return false;
  }
  return true;
}

// Gives each exposed bone an attach point, in bone order. Points already below the model, active
// or not, are matched by the bone's guid and kept, so what hangs on them stays. It does its work
// only while `joints` is empty.
void GPUSkinningPlayer::ConstructJoints() {
  if (!joints.empty() || !_go || !res || !res->anim) return;
  std::vector<Handle<GPUSkinningPlayerJoint>> existing =
      _go->GetComponentsInChildren<GPUSkinningPlayerJoint>(Inactive::Include);
  std::vector<bool> reused(existing.size());
  const std::vector<Ref<GPUSkinningBone>>& bones = res->anim->bones;
  for (size_t b = 0; b < bones.size(); ++b) {
    if (!bones[b] || !bones[b]->isExposed) continue;
    const GPUSkinningBone& bone = *bones[b];
    const auto found = std::find_if(existing.begin(), existing.end(), [&](const Handle<GPUSkinningPlayerJoint>& each) {
      return each && each->boneGUID == bone.guid;
    });
    Handle<GPUSkinningPlayerJoint> joint;
    if (found != existing.end()) {
      reused[static_cast<size_t>(found - existing.begin())] = true;
      joint = *found;
      // The bone may have another index than when the point was made; the guid is what identifies
      // it.
      joint->boneIndex = static_cast<int>(b);
    } else {
      const Handle<SceneObject> point = SceneObject::Create(bone.name, &_go->transform());
      point->transform().SetLocalScale({1, 1, 1});
      joint = point->AddComponent<GPUSkinningPlayerJoint>();
      joint->Init(static_cast<int>(b), bone.guid);
    }
    joints.push_back(joint);
  }
  // An attach point of a bone that is no longer exposed hands what hangs on it to the model.
  for (size_t i = 0; i < existing.size(); ++i) {
    if (reused[i] || !existing[i]) continue;
    SceneObject& point = existing[i]->sceneObject();
    for (const Handle<Transform>& child : point.transform().children()) {
      // Children must move out before the point is destroyed.
      child->SetParent(&_go->transform(), false);
      child->SetLocalPosition({});
    }
    point.DestroyNow();
  }
}

std::optional<std::string> GPUSkinningPlayer::PlayingClipName() const {
  if (!playingClip) return std::nullopt;
  return playingClip->name;
}

GPUSkinningWrapMode GPUSkinningPlayer::WrapMode() const {
  return playingClip ? playingClip->wrapMode : GPUSkinningWrapMode::Once;
}

// Compares frames, not seconds: for one second at 30 frames it is true throughout frame 29. A clip
// without frames counts as at its end.
bool GPUSkinningPlayer::IsTimeAtTheEndOfLoop() const {
  if (!playingClip) return false;
  return playingClip->FrameIndexAt(time) == std::max(playingClip->frameCount() - 1, 0);
}

// Goes by whole frames. Halfway through 30 frames the index is 15 and the result 15/29, about
// 0.52, so a value that was set need not read back exactly.
float GPUSkinningPlayer::NormalizedTime() const {
  if (!playingClip) return 0;
  const int last = playingClip->frameCount() - 1;
  return last > 0 ? static_cast<float>(playingClip->FrameIndexAt(time)) / static_cast<float>(last) : 0;
}

void GPUSkinningPlayer::SetNormalizedTime(float value) {
  if (!playingClip) return;
  time = std::clamp(value, 0.0F, 1.0F) * playingClip->length;
}

Vector3 GPUSkinningPlayer::Position() const { return _go ? _go->transform().position() : Vector3{}; }

Vector3 GPUSkinningPlayer::LocalPosition() const { return _go ? _go->transform().localPosition() : Vector3{}; }

void GPUSkinningPlayer::SetRootMotionEnabled(bool enabled) {
  // -1 matches no frame, so the next frame to be shown is free to move the root.
  rootMotionFrameIndex = -1;
  rootMotionEnabled = enabled;
}

void GPUSkinningPlayer::SetVisible(bool value) {
  if (visible == value) return;
  visible = value;
  // What the model missed while out of view shows now, not at its next frame.
  if (!visible || !_isPoseStale || !playingClip || !res) return;
  const int frameIndex = playingClip->FrameIndexAt(time);
  const bool blending = isBlending();
  // Only the pose is caught up here: no root motion is applied and no event fires.
  PushPose(frameIndex, playingClip->FrameAt(frameIndex), blending ? CrossFadeFrameIndex() : -1,
           blending ? std::clamp(crossFadeProgress / crossFadeTime, 0.0F, 1.0F) : 1.0F);
}

void GPUSkinningPlayer::SetLODEnabled(bool value) {
  lodEnabled = value;
  if (res) res->LODSettingChanged(*this);
}

void GPUSkinningPlayer::SetLODMesh(const Ref<Mesh>& mesh) {
  if (_mf && _mf->sharedMesh != mesh) _mf->sharedMesh = mesh;
}

// Copies the list, extends the copy and swaps it in. If another thread got there first, the
// exchange loads the newer list into `current` and the copy is made afresh, so neither addition is
// lost. A handler added twice is called twice.
void GPUSkinningPlayer::AddAnimEventHandler(const AnimEventHandler& handler) {
  std::shared_ptr<const Handlers> current = _onAnimEvent.load();
  std::shared_ptr<const Handlers> next;
  do {
    auto grown = std::make_shared<Handlers>(*current);
    grown->push_back(handler);
    next = std::move(grown);
  } while (!_onAnimEvent.compare_exchange_weak(current, next));
}

void GPUSkinningPlayer::RemoveAnimEventHandler(const AnimEventHandler& handler) {
  std::shared_ptr<const Handlers> current = _onAnimEvent.load();
  std::shared_ptr<const Handlers> next;
  do {
    // Takes out the first equal entry only; a handler that is not in the list changes nothing.
    const auto found = std::find(current->begin(), current->end(), handler);
    if (found == current->end()) return;
    auto shrunk = std::make_shared<Handlers>(*current);
    shrunk->erase(shrunk->begin() + (found - current->begin()));
    next = std::move(shrunk);
  } while (!_onAnimEvent.compare_exchange_weak(current, next));
}

void GPUSkinningPlayer::SetScriptAnimEventHandler(const AnimEventHandler& handler) {
  // Scripts have a single slot: the old handler leaves before the new one joins, and an empty
  // handler just clears the slot. Handlers added from elsewhere stay, unless one equals the old
  // script handler and comes earlier in the list.
  if (_scriptHandler) RemoveAnimEventHandler(_scriptHandler);
  _scriptHandler = handler;
  if (handler) AddAnimEventHandler(handler);
}

}  // namespace motte
