/*
 * Keeps a stack of switched-off tile copies: GetTile pops from its end and RecycleTile pushes back
 * onto it, making one new copy when the stack is empty.
 */
#include "worldmap/controller/TilesPool.h"

#include <algorithm>

#include "host/core/Error.h"
#include "host/scene/SceneObject.h"

namespace motte {

void TilesPool::InitPool(const Handle<Transform>& tile) {
  // A handle tests false once its tile is destroyed, so a template lost that way is replaced here
  // and another 30 copies are made.
  if (_template) return;
  _template = tile;
  Add(INIT_SIZE);
}

Handle<Transform> TilesPool::GetTile() {
  // Tiles that a scene change destroyed are no use to anyone.
  while (!_tiles.empty() && !_tiles.back()) _tiles.pop_back();
  if (_tiles.empty()) {
    if (!_template) throw Error("The tile pool has no template");
    Add(ADD_STEP);
  }
  const Handle<Transform> tile = _tiles.back();
  _tiles.pop_back();
  return tile;
}

void TilesPool::RecycleTile(const Handle<Transform>& tile) {
  tile->sceneObject().SetActive(false);
  // Keeping a tile twice would hand the same one to two callers.
  if (std::ranges::find(_tiles, tile) == _tiles.end()) _tiles.push_back(tile);
}

void TilesPool::Add(int count) {
  for (int i = 0; i < count; ++i) {
    const Handle<SceneObject> copy = SceneObject::Instantiate(_template->sceneObject());
    copy->SetActive(false);
    _tiles.emplace_back(&copy->transform());
  }
}

}  // namespace motte
