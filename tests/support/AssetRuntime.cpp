/*
 * Brings asset loading up in a fixed order, paths before versions and the pack before the
 * manifest, and keeps it running through a component that steps it each frame.
 */
#include "support/AssetRuntime.h"

#include "host/assets/BundleManifest.h"
#include "host/scene/SceneObject.h"
#include "platform/PlatformManager.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/versions/GameVersion.h"

namespace motte::test {
namespace {

class AssetDriver : public Component {
  void OnFrame() override { AssetManager::Update(); }
};

}  // namespace

void StartAssetLoading() {
  PlatformManager::instance().InitPlatformInfo();
  StreamingFileUtil::InitStreamPath();
  PersistentFileUtil::InitPersistentPath();
  // A repeated call finds the driver still there and adds no second one, which would step the
  // loader twice a frame.
  if (!AssetManager::gameStartMono) {
    const Handle<SceneObject> driver = SceneObject::Create("AssetDriver");
    // Loading a scene would otherwise destroy the driver, and loads would stop advancing.
    driver->KeepAcrossLoads();
    AssetManager::gameStartMono = driver->AddComponent<AssetDriver>();
  }
  GameVersion::instance().InitGameVersionConfig();
  AssetManager::SetIsSyncLoadAB(true);
  // The manifest is requested from the callback, once the pack is ready.
  AssetPackManager::Init([] { AssetManager::LoadAllManifest({}); });
}

Ref<ResVO> BundleOf(std::string_view path) { return GameVersion::instance().GetBundleOfAsset(PathData::Rooted(path)); }

}  // namespace motte::test
