/*
 * Keeps an idle clock for registered shared assets and releases those whose time has run out.
 * `ABAsset` drives the clocks: losing its last user starts one through `AbAssetFree`, and opening
 * stops it through `AbAssetLoad`. Nothing is released between calls of `CheckAssetDestroy`, so it
 * has to be called repeatedly. The path maps and the lifetime map are filled together, and the
 * `at` lookups rely on that.
 */
#include "resources/bundles/CommonAssetManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/scene/Clock.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// The local path of the asset's bundle. Without bundles, each asset stands for itself.
std::optional<std::string> BundleKeyOf(const std::string& assetPath) {
  if (PredefineUtil::IS_RESOURCES()) return assetPath;
  const Ref<ResVO> resVO = GameVersion::instance().GetBundleOfAsset(PathData::Prefixed(assetPath));
  return resVO ? std::optional(AssetManager::abAdapter().LocalPathOf(*resVO)) : std::nullopt;
}

}  // namespace

void CommonAssetManager::InitGameCommonAssets(const std::vector<std::string>& commonAssets) {
  _commonAssetABPathMap.clear();
  _commonAssetPathMap.clear();
  _customAliveTimeMap.clear();
  // Running clocks are set aside and given back to paths that are registered again, so a new
  // registration does not prolong their idle time.
  const auto clocks = std::exchange(_activeTimeMap, {});

  for (const std::string& path : commonAssets) {
    const std::optional<std::string> key = BundleKeyOf(path);
    if (!key) continue;
    // The same path listed twice ends here too. The entries before it stay registered.
    if (IsCommonAbsAset(*key)) {
      throw Error(fmt::format("{} is in the bundle of the common asset {}", path, _commonAssetPathMap[*key]));
    }
    _commonAssetABPathMap[path] = *key;
    _commonAssetPathMap[*key] = path;
    _customAliveTimeMap[*key] = defaultAliveTime;
    if (const float* start = clocks.Find(path)) _activeTimeMap[path] = *start;
  }
}

void CommonAssetManager::SetAssetAliveTime(std::string_view assetPath, int aliveTime) {
  const auto found = _commonAssetABPathMap.find(assetPath);
  if (found != _commonAssetABPathMap.end()) _customAliveTimeMap[found->second] = aliveTime;
}

void CommonAssetManager::LoadCommonAsset(std::string_view assetPath, const AssetCallback& action, const Value& parm) {
  if (!IsCommonAsset(assetPath)) throw Error(fmt::format("你加载的资源{}不是公共资源", assetPath));
  AssetManager::LoadAsset(assetPath, action, parm);
}

void CommonAssetManager::CheckAssetDestroy() {
  const float now = Clock::unscaledTime();
  // The loop walks a copy, because its body removes clocks from the map.
  for (const auto& [path, start] : OrderedMap(_activeTimeMap)) {
    const std::string key = _commonAssetABPathMap.at(path);
    const int lifetime = _customAliveTimeMap.at(key);
    if (start <= 0 || lifetime <= 0) continue;

    const Ref<ABAsset> record = AssetManager::GetAB(key);
    if (!record) {
      _activeTimeMap.Remove(path);
    } else if (record->HasDependencies()) {
      // Idle time counts from the last check that saw a user: with a lifetime of 300, an asset
      // last seen in use at 1000 is released by the first check from 1300 on.
      _activeTimeMap[path] = now;
    } else if (now - start >= static_cast<float>(lifetime)) {
      AssetManager::DestroyAsset(path);
    }
  }
}

void CommonAssetManager::AbAssetLoad(const ABAsset& ab) {
  if (IsCommonAbsAset(ab.path())) _activeTimeMap.Remove(_commonAssetPathMap.at(ab.path()));
}

void CommonAssetManager::AbAssetFree(const ABAsset& ab) {
  if (!IsCommonAbsAset(ab.path())) return;
  const std::string& path = _commonAssetPathMap.at(ab.path());
  _activeTimeMap.Remove(path);
  // A lifetime of 0 still starts a clock, which `CheckAssetDestroy` passes over; if the lifetime
  // is raised later, the time already idle counts. A negative one starts none.
  if (_customAliveTimeMap.at(ab.path()) >= 0) _activeTimeMap[path] = Clock::unscaledTime();
}

void CommonAssetManager::SetABAssetFree(std::string_view path) {
  if (PredefineUtil::IS_RESOURCES()) return;
  const std::optional<std::string> key = BundleKeyOf(std::string(path));
  if (!key) return LogManager::instance().LogWarning(PathData::Prefixed(path) + "  == SetABAssetFree 找不到对应ab资源");
  if (const Ref<ABAsset> record = AssetManager::GetAB(*key)) AbAssetFree(*record);
}

}  // namespace motte
