/*
 * Lets models with the same animation and material share one texture and one set of material
 * variants. Registering finds or makes the entry, fills in what it lacks and adds the player;
 * unregistering takes the player out and destroys an entry left with none.
 */
#include "siege/skinning/GPUSkinningPlayerMonoManager.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"
#include "siege/skinning/GPUSkinningUtil.h"

namespace motte {

Ref<GPUSkinningPlayerResources> GPUSkinningPlayerMonoManager::Register(const Ref<GPUSkinningAnimation>& anim,
                                                                       const Ref<Mesh>& mesh,
                                                                       const Ref<Material>& originalMtrl,
                                                                       const Ref<TextAsset>& textureRawData,
                                                                       GPUSkinningPlayerMono* player) {
  if (!anim || !originalMtrl || !textureRawData || !player) return nullptr;
  // Animations match by guid, materials by identity: two loaded copies of one animation can share
  // an entry, two materials cannot.
  const auto found = std::find_if(items.begin(), items.end(), [&](const Ref<GPUSkinningPlayerResources>& item) {
    return item->anim && item->anim->guid == anim->guid && item->originalMaterial == originalMtrl;
  });
  const Ref<GPUSkinningPlayerResources> resources = found != items.end() ? *found : New<GPUSkinningPlayerResources>();
  if (!resources->texture) {
    try {
      resources->texture = GPUSkinningUtil::CreateTexture2D(textureRawData.get(), anim.get());
    } catch (const Error& failure) {
      // Such a model never draws, like one without resources; the others of its animation go on.
      Log::Error(anim->name + ": " + failure.message());
      return nullptr;
    }
  }
  // Listed only once the texture exists, so a failed attempt leaves no entry behind.
  if (found == items.end()) items.push_back(resources);
  // Must precede AddPlayer, which reads the sphere radius and distance bands from the animation.
  if (!resources->anim) resources->anim = anim;
  if (!resources->mesh) resources->mesh = mesh;
  resources->InitMaterial(originalMtrl);
  resources->AddPlayer(*player);
  return resources;
}

void GPUSkinningPlayerMonoManager::Unregister(const GPUSkinningPlayerMono* player) {
  if (!player) return;
  for (auto item = items.begin(); item != items.end(); ++item) {
    if (!(*item)->RemovePlayer(*player)) continue;
    if ((*item)->players.empty()) {
      // Keeps the entry alive after the list drops it, so that it can still be destroyed.
      const Ref<GPUSkinningPlayerResources> freed = *item;
      items.erase(item);
      freed->Destroy();
    }
    return;
  }
}

}  // namespace motte
