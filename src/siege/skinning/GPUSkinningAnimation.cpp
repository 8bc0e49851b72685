/*
 * Turns the plain data of a bake into the reference-counted objects that players read, and finds
 * clips in them by name. FromBake builds bones and clips in the order of the bake, with ClipOf
 * converting one clip at a time. That order matters, because bones, frames and textures refer to
 * each other by index.
 */
#include "siege/skinning/GPUSkinningAnimation.h"

#include "host/anim/SkinningBake.h"

namespace motte {
namespace {

Ref<GPUSkinningClip> ClipOf(const SkinningClip& baked) {
  const Ref<GPUSkinningClip> clip = New<GPUSkinningClip>();
  clip->name = baked.name;
  clip->length = baked.length;
  clip->fps = baked.fps;
  // Whatever is not Loop becomes Once, so a converted clip has one of the two modes that playback
  // handles.
  clip->wrapMode = baked.wrapMode == SkinningWrapMode::Loop ? GPUSkinningWrapMode::Loop : GPUSkinningWrapMode::Once;
  clip->pixelSegmentation = baked.pixelSegmentation;
  clip->rootMotionEnabled = baked.rootMotionEnabled;
  clip->individualDifferenceEnabled = baked.individualDifferenceEnabled;
  clip->frames.reserve(baked.frames.size());
  for (const SkinningFrame& bakedFrame : baked.frames) {
    const Ref<GPUSkinningFrame> frame = New<GPUSkinningFrame>();
    frame->matrices = bakedFrame.matrices;
    frame->rootMotionDeltaPositionQ = bakedFrame.rootMotionDeltaPositionQ;
    frame->rootMotionDeltaPositionL = bakedFrame.rootMotionDeltaPositionL;
    frame->rootMotionDeltaRotation = bakedFrame.rootMotionDeltaRotation;
    // The position in `frames` is the frame index that FrameAt looks up, so no frame may be
    // skipped or moved.
    clip->frames.push_back(frame);
  }
  for (const SkinningEvent& bakedEvent : baked.events) {
    const Ref<GPUSkinningAnimEvent> event = New<GPUSkinningAnimEvent>();
    event->frameIndex = bakedEvent.frameIndex;
    event->eventId = bakedEvent.eventId;
    clip->events.push_back(event);
  }
  return clip;
}

}  // namespace

Ref<GPUSkinningAnimation> GPUSkinningAnimation::FromBake(const SkinningBake& bake) {
  const Ref<GPUSkinningAnimation> anim = New<GPUSkinningAnimation>();
  anim->name = bake.name;
  anim->guid = bake.guid;
  anim->totalBonesNum = bake.totalBonesNum();
  // Parent, child and root indices, and the matrices of each frame, count bones by their place in
  // this list. The inverse bind pose is not filled in here: BindposeInv works it out when first
  // asked.
  for (const SkinningBone& baked : bake.bones) {
    const Ref<GPUSkinningBone> bone = New<GPUSkinningBone>();
    bone->name = baked.name;
    bone->guid = baked.guid;
    bone->bindpose = baked.bindpose;
    bone->parentBoneIndex = baked.parentBoneIndex;
    bone->childrenBonesIndices = baked.childrenBonesIndices;
    bone->isExposed = baked.isExposed;
    anim->bones.push_back(bone);
  }
  anim->rootBoneIndex = bake.rootBoneIndex;
  for (const SkinningClip& clip : bake.clips) anim->clips.push_back(ClipOf(clip));
  anim->bounds = bake.bounds;
  anim->textureWidth = bake.textureWidth;
  anim->textureHeight = bake.textureHeight;
  anim->lodDistances = bake.lodDistances;
  anim->lodMeshes = bake.lodMeshes;
  anim->sphereRadius = bake.sphereRadius;
  return anim;
}

// A linear search that passes over null entries. The pointer is borrowed: it lasts as long as
// something, such as `clips`, holds the clip.
GPUSkinningClip* GPUSkinningAnimation::FindClip(std::string_view clipName) const {
  for (const Ref<GPUSkinningClip>& clip : clips) {
    if (clip && clip->name == clipName) return clip.get();
  }
  return nullptr;
}

}  // namespace motte
