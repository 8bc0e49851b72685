#include "worldmap/quads/WorldMapUpdateManager.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/scene/SceneObject.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte {

void WorldMapUpdateManager::AddItem(Handle<WorldMapBaseQuad> behaviour) {
  if (behaviour && std::ranges::find(behaviourList, behaviour) == behaviourList.end()) {
    behaviourList.push_back(behaviour);
  }
}

void WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad> behaviour) {
  if (const auto found = std::ranges::find(behaviourList, behaviour); found != behaviourList.end()) {
    behaviourList.erase(found);
  }
}

void WorldMapUpdateManager::Update() {
  if (behaviourList.empty()) return;
  // A handler may change the list, so the pass walks a copy of it.
  const std::vector<Handle<WorldMapBaseQuad>> listed = behaviourList;
  std::vector<Handle<WorldMapBaseQuad>> gone;
  for (const Handle<WorldMapBaseQuad>& quad : listed) {
    if (!quad) {
      gone.push_back(quad);
    } else if (quad->sceneObject().activeInHierarchy()) {
      // Each quad steps on its own, as a component's hook does: one whose callback fails stops alone.
      LogFailureOf([&] { quad->UpdateHandler(); });
    }
  }
  for (const Handle<WorldMapBaseQuad>& quad : gone) RemoveItem(quad);
}

}  // namespace motte
