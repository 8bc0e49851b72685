/*
 * Finds packaged files inside one asset pack. The answers of `GetAssetPath` depend on whether
 * `Init` has run.
 */
#include "resources/bundles/AssetPackManager.h"

#include "host/assets/AssetPack.h"
#include "host/core/Log.h"
#include "lib/logging/LogManager.h"

namespace motte {

void AssetPackManager::Init(Action callBack) {
  _openState = true;
  Log::Info("ASSET_PACK:openState:True");
  _initAction = std::move(callBack);
  if (!request) {
    request = AssetPack::Request(ASSET_PACK);
    Log::Info("Init Assetpack " + Value(request->isDone()).ToString());
  }
  LoadAssetPackCallBack();
}

void AssetPackManager::Forget() {
  request = nullptr;
  _initAction = nullptr;
  _openState = false;
}

AssetPackPathVO AssetPackManager::GetAssetPath(const std::string& assetName) {
  if (!_openState) return {.path = assetName};
  if (request) {
    // A file found gives its container and offset. Otherwise `path` stays empty, so
    // `assetPackRes()` is false and the caller has only `assetName` to go by.
    if (const auto location = request->Locate(assetName)) {
      return {.path = location->path, .offset = static_cast<uint64_t>(location->offset)};
    }
    LogManager::instance().LogError("AssetPack 获取对应的资源在包体里面不存在 请检查：" + assetName);
  }
  return {.assetName = assetName};
}

}  // namespace motte
