#pragma once

#include "host/core/Value.h"

namespace motte {

class ABAdapter;
class ABAsset;
class ResVO;

/// Loads from bundles at once. It neither downloads nor decodes. Main thread only.
class LoadSyncAB {
 public:
  explicit LoadSyncAB(Ref<ABAdapter> abAdapter) : _abAdapter(std::move(abAdapter)) {}

  /// `pathName` is the whole resource path. None, with a warning, when its bundle is unknown or cannot be opened.
  Value JLoadSyncFromFile(const std::string& pathName, bool isABPackage = false);
  /// Makes `parentUrl` a user of each dependency of that server name, opening those that are not registered, and gives
  /// their local paths.
  std::vector<std::string> LoadDependencies(std::string_view guidPath, std::string_view parentUrl);

 private:
  /// Opens and registers the bundle. Nothing when it does not open.
  Ref<ABAsset> Open(const Ref<ResVO>& resVO, bool isDependencies);

  const Ref<ABAdapter> _abAdapter;
};

}  // namespace motte
