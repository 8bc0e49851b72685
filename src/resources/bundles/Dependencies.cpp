/*
 * Turns the manifest's dependency names into version records, which `ABAsset::AddParentSelf` links
 * as children.
 */
#include "resources/bundles/Dependencies.h"

#include <fmt/format.h>

#include "lib/logging/LogManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/versions/GameVersion.h"

namespace motte {

std::vector<Ref<ResVO>> DependenciesOf(std::string_view wwwPath) {
  std::vector<Ref<ResVO>> records;
  // No answer from the manifest is treated as an empty list, so a bundle without dependencies and
  // an unknown one both give an empty result.
  for (const std::string& name : AssetManager::GetAllDependencies(wwwPath).value_or(std::vector<std::string>())) {
    if (Ref<ResVO> record = GameVersion::instance().GetGameResVOByGuid(PathData::GetBundleName(name))) {
      records.push_back(std::move(record));
    } else {
      LogManager::instance().LogWarning(fmt::format("{} needs {}, which is in no version list", wwwPath, name));
    }
  }
  return records;
}

}  // namespace motte
