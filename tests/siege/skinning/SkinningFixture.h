#pragma once

#include "host/assets/TextAsset.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"
#include "support/Testing.h"

namespace motte::test {

struct ClipSpec {
  std::string name;
  float length;
  int fps;
  GPUSkinningWrapMode wrapMode;
  bool rootMotion = false;
  /// (frame index, event id)
  std::vector<std::pair<int, int>> events = {};
};

/// A two-bone animation made by hand: bone 0 the root, bone 1 its exposed child. In frame f of a clip, bone 1 stands
/// at (f, clip index, 0), and the root moves 0.5 along the model's forward axis and turns 10 degrees about y.
inline Ref<GPUSkinningAnimation> MakeAnimation(const std::vector<ClipSpec>& specs, std::string guid = "guid-1") {
  const Ref<GPUSkinningAnimation> anim = New<GPUSkinningAnimation>();
  anim->name = "Soldier";
  anim->guid = std::move(guid);
  anim->totalBonesNum = 2;
  for (int b = 0; b < 2; ++b) {
    const Ref<GPUSkinningBone> bone = New<GPUSkinningBone>();
    bone->name = b == 0 ? "Root" : "Hand";
    bone->guid = bone->name + "-guid";
    bone->parentBoneIndex = b - 1;
    if (b == 0) bone->childrenBonesIndices = {1};
    bone->isExposed = b == 1;
    anim->bones.push_back(bone);
  }
  int pixel = 0;
  for (size_t c = 0; c < specs.size(); ++c) {
    const ClipSpec& spec = specs[c];
    const Ref<GPUSkinningClip> clip = New<GPUSkinningClip>();
    clip->name = spec.name;
    clip->length = spec.length;
    clip->fps = spec.fps;
    clip->wrapMode = spec.wrapMode;
    clip->rootMotionEnabled = spec.rootMotion;
    clip->pixelSegmentation = pixel;
    for (int f = 0; f < clip->frameCount(); ++f) {
      const Ref<GPUSkinningFrame> frame = New<GPUSkinningFrame>();
      frame->matrices = {Matrix4(), Matrix4::Compose({static_cast<float>(f), static_cast<float>(c), 0}, {}, {1, 1, 1})};
      frame->rootMotionDeltaPositionL = 0.5F;
      frame->rootMotionDeltaRotation = Quaternion::AngleAxis(10, {0, 1, 0});
      clip->frames.push_back(frame);
    }
    for (const auto& [frameIndex, eventId] : spec.events) {
      const Ref<GPUSkinningAnimEvent> event = New<GPUSkinningAnimEvent>();
      event->frameIndex = frameIndex;
      event->eventId = eventId;
      clip->events.push_back(event);
    }
    pixel += clip->frameCount() * anim->totalBonesNum * 3;
    anim->clips.push_back(clip);
  }
  anim->textureWidth = 8;
  anim->textureHeight = std::max(1, (pixel + 7) / 8);
  return anim;
}

/// Bytes that fill the animation's texture.
inline Ref<TextAsset> RawTextureOf(const GPUSkinningAnimation& anim, int spare = 0) {
  return New<TextAsset>(Bytes(static_cast<size_t>(anim.textureWidth * anim.textureHeight * 8 + spare), '\0'));
}

/// A model on its own object, built from the assets.
inline Handle<GPUSkinningPlayerMono> MakeModel(const Ref<GPUSkinningAnimation>& anim, const Ref<Material>& material,
                                               int defaultClip = 0, Vector3 at = {}) {
  const Handle<SceneObject> object = SceneObject::Create("Model");
  object->transform().SetPosition(at);
  const Handle<GPUSkinningPlayerMono> mono = object->AddComponent<GPUSkinningPlayerMono>();
  mono->defaultPlayingClipIndex = defaultClip;
  mono->Init(anim, New<Mesh>(), material, RawTextureOf(*anim));
  return mono;
}

/// The frame index and pixel segmentation, and for a cross-fade the previous clip's and the blend, that the model's
/// renderer draws with.
inline Vector4 ShownFrame(const GPUSkinningPlayer& player) {
  return player.meshRenderer()->propertyBlock().GetVector("_GPUSkinning_FrameIndex_PixelSegmentation");
}
inline Vector4 ShownCrossFade(const GPUSkinningPlayer& player) {
  return player.meshRenderer()->propertyBlock().GetVector("_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade");
}

}  // namespace motte::test
