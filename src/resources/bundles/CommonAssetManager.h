#pragma once

#include "host/core/OrderedMap.h"
#include "resources/bundles/AssetFetch.h"

namespace motte {

class ABAsset;

/// Shared assets, whose bundles outlive their last user by an idle lifetime, so that a short gap between two uses does
/// not reload them. A bundle holds at most one. Main thread only.
class CommonAssetManager : public Object {
 public:
  /// The lifetime that assets get when they are registered, in seconds.
  static inline int defaultAliveTime = 300;

  /// Replaces the registrations. A path without a bundle is skipped; one whose bundle is taken throws `Error`.
  static void InitGameCommonAssets(const std::vector<std::string>& commonAssets);
  /// In seconds. With 0 or less the asset is never released.
  static void SetAssetAliveTime(std::string_view assetPath, int aliveTime);
  /// By the path as it was registered.
  static bool IsCommonAsset(std::string_view assetPath) { return _commonAssetABPathMap.contains(assetPath); }
  /// By a bundle's local path.
  static bool IsCommonAbsAset(std::string_view abPath) { return _commonAssetPathMap.contains(abPath); }
  /// Throws `Error` for a path that is not registered.
  static void LoadCommonAsset(std::string_view assetPath, const AssetCallback& action, const Value& parm = {});

  /// Releases the assets that have been idle for their lifetime.
  static void CheckAssetDestroy();
  /// The bundle has opened: its idle clock stops.
  static void AbAssetLoad(const ABAsset& ab);
  /// The bundle has lost its last user: its idle clock starts.
  static void AbAssetFree(const ABAsset& ab);
  /// Starts the idle clock of the bundle that holds a resource path.
  static void SetABAssetFree(std::string_view path);
  /// Stops every clock. The registrations stay.
  static void DestroyAll() { _activeTimeMap.clear(); }

 private:
  /// From an asset's path to its bundle's local path, and back.
  static inline TextMap<std::string> _commonAssetABPathMap, _commonAssetPathMap;
  /// Lifetimes, by local path.
  static inline TextMap<int> _customAliveTimeMap;
  /// When each running clock started, in unscaled seconds, by asset path.
  static inline OrderedMap<std::string, float> _activeTimeMap;
};

}  // namespace motte
