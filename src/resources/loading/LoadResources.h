#pragma once

#include "host/core/OrderedMap.h"
#include "resources/bundles/AssetFetch.h"

namespace motte {

/// Loads from the built-in resources, and keeps what it has loaded. Each load gives its answer and calls `action` with
/// it too, except that a missing resource is only logged. Main thread only.
class LoadResources {
 public:
  /// None for a scene.
  Value LoadResource(std::string_view path, const AssetCallback& action = {}, const Value& parm = {});
  // An array of all the file's objects. None unless the path ends in ".png", or in ".mesh".
  Value LoadSpriteResource(std::string_view path, const AssetCallback& action = {}, const Value& parm = {});
  Value LoadMeshResource(std::string_view path, const AssetCallback& action = {}, const Value& parm = {});

 private:
  Value Load(std::string_view path, bool wantsAll, const AssetCallback& action, const Value& parm);

  /// Single objects and arrays, by their paths below the resource root.
  TextMap<Value> _loadList, _loadLists;
};

}  // namespace motte
