#include "lib/logging/LogVO.h"
#include "lib/script/LuaSvr.h"
#include "resources/loading/AssetManager.h"
#include "resources/versions/GameVersion.h"

namespace motte {

/// Lends the folders below what the resources know: the installed version, and the scripts among the assets.
void ConnectResources() {
  LogVO::installedVersionTime = [] { return GameVersion::instance().curVersionTime(); };
  LuaSvr::readAsset = [](const std::string& path) { return AssetManager::LoadTextFileByteSync(path); };
}

}  // namespace motte
