#pragma once

#include "host/core/Callback.h"

namespace motte::inline host {
class AssetPack;
}

namespace motte {

/// Where a packaged file lies in the asset pack.
struct AssetPackPathVO {
  bool assetPackRes() const { return !path.empty(); }

  /// The file that holds it; empty when the pack does not.
  std::string path;
  /// In bytes from the start of that file.
  uint64_t offset = 0;
  /// The name that was asked for, when the pack does not hold it.
  std::string assetName;
};

/// The install-time asset pack, in which the store may deliver the packaged bundles. Main thread only.
class AssetPackManager {
 public:
  static constexpr std::string_view ASSET_PACK = "abPack1";

  /// Requests the pack, once in a process, and calls back without waiting for it.
  static void Init(Action callBack);
  static void LoadAssetPackCallBack() { _initAction(); }
  /// True from `Init` on.
  static bool openState() { return _openState; }
  /// `assetName` is relative to built-in storage. A file that the pack does not hold is logged. Before `Init` the
  /// answer's path is just the name.
  static AssetPackPathVO GetAssetPath(const std::string& assetName);
  /// Back to a process that has not asked for the pack, as for another package.
  static void Forget();

  static inline Ref<AssetPack> request;

 private:
  static inline Action _initAction;
  static inline bool _openState = false;
};

}  // namespace motte
