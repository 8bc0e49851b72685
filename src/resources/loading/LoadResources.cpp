/*
 * Turns a resource path into a value that is kept for the next call. The public methods sort out
 * paths by their extension, and `Load` does the rest: it cuts off the resource root, looks in the
 * cache, and tries the built-in resources by full file name and then without the extension.
 */
#include "resources/loading/LoadResources.h"

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "resources/paths/PathData.h"

namespace motte {
namespace {

Value LoadBuiltin(const std::string& name, std::string_view extension, bool wantsAll) {
  if (wantsAll) {
    // An empty array becomes an empty value, so that `Load` takes it for a miss and tries the
    // other name.
    const Values objects = BuiltinResources::LoadAll(name);
    return objects.empty() ? Value() : ToValue(objects);
  }
  if (extension == PathData::kTemplateExtension) return BuiltinResources::LoadTemplate(name);
  return BuiltinResources::Load(name);
}

}  // namespace

Value LoadResources::LoadResource(std::string_view path, const AssetCallback& action, const Value& parm) {
  return path.ends_with(PathData::kSceneExtension) ? Answer(action, {}, parm) : Load(path, false, action, parm);
}

Value LoadResources::LoadSpriteResource(std::string_view path, const AssetCallback& action, const Value& parm) {
  return path.ends_with(".png") ? Load(path, true, action, parm) : Answer(action, {}, parm);
}

Value LoadResources::LoadMeshResource(std::string_view path, const AssetCallback& action, const Value& parm) {
  return path.ends_with(".mesh") ? Load(path, true, action, parm) : Answer(action, {}, parm);
}

Value LoadResources::Load(std::string_view path, bool wantsAll, const AssetCallback& action, const Value& parm) {
  const std::string file = Text::Replace(path, fmt::format("{}/", PathData::PC_URL_RESOURCES), "");
  // Two caches let one file be kept both as a single object and as an array. The slot is created
  // even for a miss, but it stays empty, so the next call searches again.
  Value& kept = (wantsAll ? _loadLists : _loadList)[file];
  if (!kept.object()) {
    const std::string extension = Path::Extension(file);
    const std::string name = extension.empty() ? file : Text::Replace(file, extension, "");
    // The very file first: "Stone.png" and "Stone.mat" have one name.
    kept = LoadBuiltin(file, extension, wantsAll);
    if (!kept.object()) kept = LoadBuiltin(name, extension, wantsAll);
    if (!kept.object()) {
      LogManager::instance().LogError("找不到资源==" + name);
      return {};
    }
  }
  return Answer(action, kept, parm);
}

}  // namespace motte
