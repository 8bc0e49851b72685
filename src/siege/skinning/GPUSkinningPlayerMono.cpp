/*
 * Ties scene components to their players: a component registers its assets with the one static
 * manager, builds a player on the shared resources it gets back, and starts the default clip.
 * Enabling and disabling maintain a static list, and the pass over that list steps the players. On
 * destruction a component lets go of its player and assets before it leaves the manager, which may
 * then free the resources.
 */
#include "siege/skinning/GPUSkinningPlayerMono.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

GPUSkinningPlayerMonoManager& GPUSkinningPlayerMono::playerManager() {
  static const Ref<GPUSkinningPlayerMonoManager> manager = New<GPUSkinningPlayerMonoManager>();
  return *manager;
}

void GPUSkinningPlayerMono::StaticUpdate() {
  // A step may run handlers that change _monos, so the loop walks a copy whose iterators stay
  // valid.
  const std::vector<Handle<GPUSkinningPlayerMono>> pass = _monos;
  for (const Handle<GPUSkinningPlayerMono>& mono : pass) {
    if (!mono || !mono->player) continue;
    // Each model steps on its own, as a component's hook does: one whose event handler fails stops alone.
    try {
      mono->PlayerRunUpdate();
    } catch (const Error& failure) {
      Log::Exception(failure);
    }
  }
}

void GPUSkinningPlayerMono::Init() {
  if (player || !anim || !mesh || !mtrl || !textureRawData) return;
  const Ref<GPUSkinningPlayerResources> resources = playerManager().Register(anim, mesh, mtrl, textureRawData, this);
  player = New<GPUSkinningPlayer>(sceneObject(), resources);
  player->SetRootMotionEnabled(rootMotionEnabled);
  player->SetLODEnabled(lodEnabled);
  player->SetCullingMode(cullingMode);
  // An index past the end plays the last clip: with 3 clips, 7 becomes 2.
  if (defaultPlayingClipIndex >= 0 && !anim->clips.empty()) {
    const int last = static_cast<int>(anim->clips.size()) - 1;
    const Ref<GPUSkinningClip>& clip = anim->clips[static_cast<size_t>(std::min(defaultPlayingClipIndex, last))];
    if (clip) player->Play(clip->name);
  }
}

void GPUSkinningPlayerMono::Init(Ref<GPUSkinningAnimation> animation, Ref<Mesh> fullMesh, Ref<Material> material,
                                 Ref<TextAsset> rawData) {
  if (player) return;
  anim = std::move(animation);
  mesh = std::move(fullMesh);
  mtrl = std::move(material);
  textureRawData = std::move(rawData);
  Init();
}

void GPUSkinningPlayerMono::CustomUpdate() {
  if (player) PlayerRunUpdate();
}

void GPUSkinningPlayerMono::PlayerRunUpdate() {
  if (!player->playingClip) return;
  const auto custom = _motionCustomSpeed.find(player->playingClip->name);
  const float speed = custom == _motionCustomSpeed.end() ? 1.0F : custom->second;
  const float frameTime = isIgnoreTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime();
  // A frame of 0.02 s at movie speed 1.5 and clip speed 2 advances the clip by 0.06 s.
  player->Update(frameTime * movieSpeedPercent * speed);
}

void GPUSkinningPlayerMono::OnEnable() { _monos.emplace_back(this); }

void GPUSkinningPlayerMono::OnDisable() { std::erase(_monos, Handle<GPUSkinningPlayerMono>(this)); }

void GPUSkinningPlayerMono::OnDestroy() {
  // Erasing an entry that OnDisable already took out does nothing.
  std::erase(_monos, Handle<GPUSkinningPlayerMono>(this));
  anim = nullptr;
  mesh = nullptr;
  mtrl = nullptr;
  textureRawData = nullptr;
  player = nullptr;
  playerManager().Unregister(this);
}

}  // namespace motte
