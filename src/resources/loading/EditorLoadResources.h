#pragma once

#include "host/core/OrderedMap.h"
#include "resources/bundles/AssetFetch.h"
#include "resources/paths/PathData.h"

namespace motte {

/// The loader of the editor mode. Reading the project tree is an editor's own work, so it answers only from its cache,
/// and does not call `action` for any other file. Main thread only.
class EditorLoadResources {
 public:
  /// A scene is answered with none.
  Value LoadResource(std::string_view path, const AssetCallback& action = {}, const Value& parm = {}) const {
    if (path.ends_with(PathData::kSceneExtension)) return Answer(action, {}, parm);
    const auto kept = _loadList.find(path);
    return kept == _loadList.end() ? Value() : Answer(action, kept->second, parm);
  }
  // A file of another kind is answered with none.
  Value LoadSpritesResource(std::string_view path, const AssetCallback& action = {}, const Value& parm = {}) const {
    return path.ends_with(".png") ? LoadResource(path, action, parm) : Answer(action, {}, parm);
  }
  Value LoadMeshesResource(std::string_view path, const AssetCallback& action = {}, const Value& parm = {}) const {
    return path.ends_with(".mesh") ? LoadResource(path, action, parm) : Answer(action, {}, parm);
  }

 private:
  TextMap<Value> _loadList;
};

}  // namespace motte
