/*
 * Swaps one material slot of the renderer found at creation for an entry of the list. The checks
 * throw before anything is written, so a refused call leaves the renderer as it was.
 */
#include "worldmap/city/scenefx/SkinnedMaterialList.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneObject.h"

namespace motte {

void SkinnedMaterialList::OnCreate() { _smr = GetComponent<Renderer>(); }

void SkinnedMaterialList::ChangeSkinMaterial(int skinIndex, int listIndex) {
  if (!_smr) throw Error(fmt::format("\"{}\" has no renderer to change", sceneObject().name));
  if (listIndex < 0 || static_cast<size_t>(listIndex) >= materials.size()) {
    throw Error(fmt::format("There is no material {} among {}", listIndex, materials.size()));
  }
  Renderer::Materials slots = _smr->sharedMaterials();
  if (skinIndex < 0 || static_cast<size_t>(skinIndex) >= slots.size()) {
    throw Error(fmt::format("The renderer has no material slot {} among {}", skinIndex, slots.size()));
  }
  // Only this slot is replaced; the others go back with the materials they had.
  slots[static_cast<size_t>(skinIndex)] = materials[static_cast<size_t>(listIndex)];
  _smr->SetSharedMaterials(std::move(slots));
}

}  // namespace motte
