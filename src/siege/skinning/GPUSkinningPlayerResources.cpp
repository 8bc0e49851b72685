/*
 * Holds what the models of one animation and material share: the texture, a material variant for
 * each keyword, and a culling group with one sphere per model. Players call the update in turn,
 * and guards let the shared clock, the spheres and each variant's values be refreshed only by the
 * first call that needs it; values of a single model go into its own property block. Culling
 * events name a model by sphere index, so the player list, the bounds and the group's spheres have
 * to stay in the same order.
 */
#include "siege/skinning/GPUSkinningPlayerResources.h"

#include "host/core/Error.h"
#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"

namespace motte {

// MaterialState values index this list: InitMaterial builds the variants in this order and
// GetMaterial casts the state to an index. Reorder both together.
const std::array<std::string, GPUSkinningPlayerResources::kStateCount> GPUSkinningPlayerResources::keywords{
    "ROOTON_BLENDOFF",  "ROOTON_BLENDON_CROSSFADEROOTON",  "ROOTON_BLENDON_CROSSFADEROOTOFF",
    "ROOTOFF_BLENDOFF", "ROOTOFF_BLENDON_CROSSFADEROOTON", "ROOTOFF_BLENDON_CROSSFADEROOTOFF"};

GPUSkinningPlayerResources::GPUSkinningPlayerResources() {
  // -1 means not looked up yet. The ids are set together, so testing the first one covers them
  // all.
  if (shaderPropID_GPUSkinning_TextureMatrix != -1) return;
  shaderPropID_GPUSkinning_TextureMatrix = ShaderProperty("_GPUSkinning_TextureMatrix").id();
  shaderPropID_GPUSkinning_TextureSize_NumPixelsPerFrame =
      ShaderProperty("_GPUSkinning_TextureSize_NumPixelsPerFrame").id();
  shaderPorpID_GPUSkinning_FrameIndex_PixelSegmentation =
      ShaderProperty("_GPUSkinning_FrameIndex_PixelSegmentation").id();
  shaderPropID_GPUSkinning_RootMotion = ShaderProperty("_GPUSkinning_RootMotion").id();
  shaderPropID_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade =
      ShaderProperty("_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade").id();
  shaderPropID_GPUSkinning_RootMotion_CrossFade = ShaderProperty("_GPUSkinning_RootMotion_CrossFade").id();
}

GPUSkinningPlayerResources::~GPUSkinningPlayerResources() {
  // Destroy already clears the group, so this disposes of it only when the resources go without
  // that call.
  if (_cullingGroup) _cullingGroup->Dispose();
}

void GPUSkinningPlayerResources::InitMaterial(const Ref<Material>& original) {
  // A second call for the same entry keeps the variants that its players already draw with.
  if (!mtrls.empty() || !original) return;
  originalMaterial = original;
  for (int state = 0; state < kStateCount; ++state) {
    const Ref<GPUSkinningMaterial> variant = New<GPUSkinningMaterial>();
    variant->material = original->Copy();
    variant->material->name = keywords[static_cast<size_t>(state)];
    // Turns the other keywords off as well as its own on, so exactly one of them is set whatever
    // the original material had enabled.
    for (int other = 0; other < kStateCount; ++other) {
      variant->material->SetKeyword(keywords[static_cast<size_t>(other)], other == state);
    }
    mtrls.push_back(variant);
  }
}

GPUSkinningMaterial* GPUSkinningPlayerResources::GetMaterial(MaterialState state) const {
  const auto index = static_cast<size_t>(state);
  // Null before InitMaterial has run and after Destroy, when the list is empty.
  return index < mtrls.size() ? mtrls[index].get() : nullptr;
}

void GPUSkinningPlayerResources::Update(float deltaTime, GPUSkinningMaterial& mtrl) {
  // Every player of the entry calls this. Without the guard, three models stepping by 0.02 s would
  // move the shared clock by 0.06 s. The clock takes the step of the first caller.
  if (executeOncePerFrame->CanBeExecute()) {
    executeOncePerFrame->MarkAsExecuted();
    time += deltaTime;
    const float radius = anim ? anim->sphereRadius : 1.0F;
    // Spheres are written to the group by index only while it holds as many as the bounds do; the
    // buffer is kept current either way.
    const bool hasGroup = _cullingGroup && _cullingGroup->boundingSphereCount() == cullingBounds.size;
    for (size_t i = 0; i < players.size() && static_cast<int>(i) < cullingBounds.size; ++i) {
      // A destroyed component leaves an empty handle that is skipped but keeps its slot, so the
      // indices after it still match.
      if (!players[i]) continue;
      cullingBounds.buffer[i] = {players[i]->transform().position(), radius};
      if (hasGroup) _cullingGroup->SetBoundingSphere(static_cast<int>(i), cullingBounds.buffer[i]);
    }
    // A group made before there was a camera follows the one that came since.
    if (_cullingGroup && !_cullingGroup->targetCamera) {
      _cullingGroup->targetCamera = Camera::Main();
      if (_cullingGroup->targetCamera)
        _cullingGroup->SetDistanceReferencePoint(&_cullingGroup->targetCamera->transform());
    }
  }
  // Each variant has its own guard, because another player may pick a different variant later in
  // the same frame. A variant that no player uses gets no upload.
  if (mtrl.executeOncePerFrame->CanBeExecute() && mtrl.material) {
    mtrl.executeOncePerFrame->MarkAsExecuted();
    mtrl.material->SetTexture(ShaderProperty(shaderPropID_GPUSkinning_TextureMatrix), texture);
    const float bones = anim ? static_cast<float>(anim->totalBonesNum) : 0.0F;
    // Each bone takes 3 pixels, so 40 bones make 120 pixels a frame.
    const Vector4 size =
        anim ? Vector4{static_cast<float>(anim->textureWidth), static_cast<float>(anim->textureHeight), bones * 3, 0}
             : Vector4{};
    mtrl.material->SetVector(ShaderProperty(shaderPropID_GPUSkinning_TextureSize_NumPixelsPerFrame), size);
  }
}

void GPUSkinningPlayerResources::UpdatePlayingData(ShaderValues& mpb, const GPUSkinningClip& playingClip,
                                                   int frameIndex, GPUSkinningFrame* frame, bool rootMotionEnabled,
                                                   const GPUSkinningClip* lastPlayedClip, int crossFadeFrameIndex,
                                                   GPUSkinningFrame* crossFadeFrame, float blend) {
  // Values that do not apply to this call are left alone, not reset, so the block can still hold
  // those of an earlier call.
  const int rootBone = anim ? anim->rootBoneIndex : 0;
  mpb.SetVector(ShaderProperty(shaderPorpID_GPUSkinning_FrameIndex_PixelSegmentation),
                {static_cast<float>(frameIndex), static_cast<float>(playingClip.pixelSegmentation), 0, 0});
  if (rootMotionEnabled && frame) {
    mpb.SetMatrix(ShaderProperty(shaderPropID_GPUSkinning_RootMotion), frame->RootMotionInv(rootBone));
  }
  if (lastPlayedClip && crossFadeFrame) {
    // The clip being faded out decides by its own flag whether its root matrix is needed,
    // independent of the playing clip's.
    if (lastPlayedClip->rootMotionEnabled) {
      mpb.SetMatrix(ShaderProperty(shaderPropID_GPUSkinning_RootMotion_CrossFade),
                    crossFadeFrame->RootMotionInv(rootBone));
    }
    mpb.SetVector(
        ShaderProperty(shaderPropID_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade),
        {static_cast<float>(crossFadeFrameIndex), static_cast<float>(lastPlayedClip->pixelSegmentation), blend, 0});
  }
}

bool GPUSkinningPlayerResources::AddPlayer(GPUSkinningPlayerMono& player) {
  const Handle<GPUSkinningPlayerMono> handle(&player);
  // A second entry for the same player would survive RemovePlayer, which erases just one, and the
  // resources would never count as unused.
  if (std::find(players.begin(), players.end(), handle) != players.end()) return false;
  players.push_back(handle);
  const Vector3 at = player.transform().position();
  cullingBounds.Add({at, anim ? anim->sphereRadius : 1.0F});
  if (!_cullingGroup) {
    _cullingGroup = New<CullingGroup>();
    _cullingGroup->targetCamera = Camera::Main();
    if (_cullingGroup->targetCamera)
      _cullingGroup->SetDistanceReferencePoint(&_cullingGroup->targetCamera->transform());
    if (anim) _cullingGroup->SetBoundingDistances(anim->lodDistances);
    _cullingGroup->onStateChanged = {this, &GPUSkinningPlayerResources::OnCullingStateChanged};
  }
  // Comes after the group is made, since SetCullingSpheres does nothing without one.
  SetCullingSpheres();
  return true;
}

bool GPUSkinningPlayerResources::RemovePlayer(const GPUSkinningPlayerMono& player) {
  const auto found = std::find_if(players.begin(), players.end(),
                                  [&](const Handle<GPUSkinningPlayerMono>& each) { return each.get() == &player; });
  if (found == players.end()) return false;
  // The bounds go first: erasing the player invalidates the iterator from which the index is
  // taken.
  cullingBounds.RemoveAt(static_cast<int>(found - players.begin()));
  players.erase(found);
  SetCullingSpheres();
  return true;
}

Ref<Mesh> GPUSkinningPlayerResources::MeshForBand(int band) const {
  // Band 0 is the nearest and draws the full mesh. With two lower meshes, band 1 draws the first,
  // and bands 2 and up draw the second; an empty slot falls back to the full mesh.
  if (band <= 0 || !anim || anim->lodMeshes.empty()) return mesh;
  const size_t index = std::min(static_cast<size_t>(band - 1), anim->lodMeshes.size() - 1);
  return anim->lodMeshes[index] ? anim->lodMeshes[index] : mesh;
}

void GPUSkinningPlayerResources::LODSettingChanged(GPUSkinningPlayer& player) {
  // Asks for the band now, because the group's events report changes of a sphere and not changes
  // of this setting.
  player.SetLODMesh(player.LODEnabled() ? MeshForBand(CurrentBand(player)) : mesh);
}

void GPUSkinningPlayerResources::Destroy() {
  anim = nullptr;
  mesh = nullptr;
  cullingBounds.Release();
  if (_cullingGroup) _cullingGroup->Dispose();
  _cullingGroup = nullptr;
  // The variants are copies made by InitMaterial, so unloading them leaves the original material
  // intact. The animation and the mesh came from outside and are only let go.
  for (const Ref<GPUSkinningMaterial>& variant : mtrls) {
    if (variant->material) variant->material->Unload();
  }
  mtrls.clear();
  if (texture) texture->Unload();
  texture = nullptr;
  players.clear();
  players.shrink_to_fit();
}

int GPUSkinningPlayerResources::CurrentBand(const GPUSkinningPlayer& player) const {
  // Matches through the component, so a player that its component has not stored yet, as during
  // construction, is not found and counts as band 0.
  const auto found = std::find_if(players.begin(), players.end(), [&](const Handle<GPUSkinningPlayerMono>& each) {
    return each && each->Player().get() == &player;
  });
  const int index = static_cast<int>(found - players.begin());
  if (!_cullingGroup || found == players.end() || index >= _cullingGroup->boundingSphereCount()) return 0;
  try {
    return _cullingGroup->GetDistance(index);
  } catch (const Error&) {
    return 0;  // not evaluated since the sphere came
  }
}

void GPUSkinningPlayerResources::SetCullingSpheres() {
  if (!_cullingGroup) return;
  _cullingGroup->SetBoundingSpheres({cullingBounds.buffer.get(), cullingBounds.buffer.get() + cullingBounds.size});
  // One sphere for each player, which keeps the event index usable as an index into the player
  // list.
  _cullingGroup->SetBoundingSphereCount(static_cast<int>(players.size()));
}

void GPUSkinningPlayerResources::OnCullingStateChanged(Ref<CullingGroupEvent> event) {
  if (!event || event->index < 0 || static_cast<size_t>(event->index) >= players.size()) return;
  GPUSkinningPlayerMono* mono = players[static_cast<size_t>(event->index)].get();
  if (!mono || !mono->Player()) return;
  GPUSkinningPlayer& player = *mono->Player();
  if (event->isVisible) {
    // The mesh is chosen before the model is shown, so it does not appear with the mesh of the
    // distance at which it went out of view.
    player.SetLODMesh(player.LODEnabled() ? MeshForBand(event->currentDistance) : mesh);
    player.SetVisible(true);
  } else {
    player.SetVisible(false);
  }
}

}  // namespace motte
