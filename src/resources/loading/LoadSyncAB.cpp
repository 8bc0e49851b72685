/*
 * Runs a whole load within one call: find or open the bundle, claim its dependencies, open what is
 * still waiting, then fetch the asset. It shares the registry with the asynchronous loader, so a
 * record found here may be one that is registered but not open yet. A failed dependency is only
 * logged, while a failure of the bundle itself ends the load with an empty value.
 */
#include "resources/loading/LoadSyncAB.h"

#include "host/assets/Bundle.h"
#include "lib/logging/LogManager.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/Dependencies.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/TypeAB.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

Value Refuse(const std::string& warning) {
  LogManager::instance().LogWarning(warning);
  return {};
}

}  // namespace

Value LoadSyncAB::JLoadSyncFromFile(const std::string& pathName, bool isABPackage) {
  const Ref<ResVO> resVO = GameVersion::instance().GetBundleOfAsset(pathName);
  if (!resVO) return Refuse(pathName + "  == 找不到对应ab资源");

  const std::string local = _abAdapter->LocalPathOf(*resVO), serverName = resVO->wwwPath();
  Ref<ABAsset> record = _abAdapter->Claim(local, serverName);
  if (!record) {
    // Only an unregistered bundle is refused for this reason. One that has a record goes on to the
    // steps below.
    if (resVO->needsDecoding()) return Refuse("暂时并不支持同步加载一个压缩的文件 ：" + local + " !");
    record = Open(resVO, false);
    if (!record) return Refuse("Failed to load AssetBundle：" + local + "!");
  }
  // The list is empty when the bundle was so far only another one's dependency, or was opened just
  // above.
  if (record->childList.empty()) record->childList = LoadDependencies(serverName, local);

  // An asynchronous load may have left any of them waiting to be opened.
  for (const std::string& path : std::vector(record->childList)) {
    // The loop runs over a copy, so a change to the record's list during an opening cannot upset
    // it. The dependencies are opened before the bundle that needs them.
    if (const Ref<ABAsset> child = _abAdapter->Claim(path, local)) child->OpenNow();
  }
  record->OpenNow();
  return record->GetAssetByName(TypeAB::GetFileABName(pathName), isABPackage);
}

std::vector<std::string> LoadSyncAB::LoadDependencies(std::string_view guidPath, std::string_view parentUrl) {
  std::vector<std::string> paths;
  for (const Ref<ResVO>& resVO : DependenciesOf(guidPath)) {
    const std::string& local = paths.emplace_back(_abAdapter->LocalPathOf(*resVO));
    if (_abAdapter->HasAB(local) || Open(resVO, true)) {
      _abAdapter->Claim(local, parentUrl);
    } else {
      LogManager::instance().LogWarning("Failed to load AssetBundle!");
    }
  }
  return paths;
}

Ref<ABAsset> LoadSyncAB::Open(const Ref<ResVO>& resVO, bool isDependencies) {
  const std::string local = _abAdapter->LocalPathOf(*resVO);
  const Ref<Bundle> bundle = AssetManager::AssetBundle_LoadFromFile(local);
  if (!bundle) return nullptr;
  auto record = New<ABAsset>(local, bundle, isDependencies, resVO);
  _abAdapter->AddAB(local, record);
  return record;
}

}  // namespace motte
