#pragma once

#include "resources/bundles/AssetFetch.h"

namespace motte {

/// What waits for one compressed bundle while the write worker decodes it.
struct CompressVO {
  /// For a bundle that was asked for.
  CompressVO(std::string localPath, std::vector<std::string> list, AssetFetch fetch)
      : isDependencies(false), pathGUId(std::move(localPath)), childList(std::move(list)), fetches{std::move(fetch)} {}
  /// For a bundle that another one needs.
  CompressVO(std::string localPath, std::string user)
      : isDependencies(true), pathGUId(std::move(localPath)), parentUrl(std::move(user)) {}

  void AddAction(AssetFetch fetch) { fetches.push_back(std::move(fetch)); }

  /// It began as a dependency. It may have been given fetches since.
  const bool isDependencies;
  /// The bundle's local path.
  std::string pathGUId;
  /// The local path of the bundle that needs it.
  std::string parentUrl;
  std::vector<std::string> childList;
  /// In the order they were made.
  std::vector<AssetFetch> fetches;
};

}  // namespace motte
