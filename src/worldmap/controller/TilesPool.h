#pragma once

#include <vector>

#include "host/core/Handle.h"

namespace motte::inline host {
class Transform;
}  // namespace motte::inline host

namespace motte {

/// Inactive copies of one tile, made ahead and handed out last in, first out. Main thread only.
class TilesPool : public Object {
 public:
  static constexpr int INIT_SIZE = 30;
  /// How many it makes when it runs dry.
  static constexpr int ADD_STEP = 1;

  static TilesPool& instance() { return Singleton<TilesPool>(); }

  /// The first call makes `INIT_SIZE` copies of the template, at the root of the scene; later ones do nothing.
  void InitPool(const Handle<Transform>& tile);
  /// Still inactive. Throws `Error` before `InitPool`.
  Handle<Transform> GetTile();
  /// Switches the tile off and keeps it; nothing when it is kept already.
  void RecycleTile(const Handle<Transform>& tile);

 private:
  void Add(int count);

  Handle<Transform> _template;
  std::vector<Handle<Transform>> _tiles;
};

}  // namespace motte
