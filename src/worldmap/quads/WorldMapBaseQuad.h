#pragma once

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/scene/Component.h"

namespace motte {

/// Base of the map's quads and sprite animators: what `WorldMapUpdateManager` advances once a frame while they are
/// registered.
class WorldMapBaseQuad : public Component {
 public:
  /// Does nothing here.
  virtual void UpdateHandler() {}

  /// Reads the atlas description at each path of `urlList` and keeps it under the same place of `nameList`, the name
  /// of its atlas material. Throws `Error` for a name that is kept already; those before it stay.
  static void LoadPackConfig(const ListBase& urlList, const ListBase& nameList);

  /// `TexturePackConfig`s by the name of their atlas material, shared by every quad. A restart empties it.
  static inline Ref<Hashtable> configTable = New<Hashtable>();
  /// Scripts may replace the table; nil stands for an empty one.
  static void SetConfigTable(Ref<Hashtable> table) { configTable = table ? std::move(table) : New<Hashtable>(); }
};

}  // namespace motte
