#pragma once

#include <variant>

#include "host/core/OrderedMap.h"
#include "host/scene/Routine.h"
#include "resources/bundles/AssetFetch.h"

namespace motte::inline host {
class Bundle;
class BundleRequest;
}  // namespace motte::inline host

namespace motte {

class ResVO;

/// Paths, each once, in the order they were added.
using PathSet = OrderedMap<std::string, std::monostate>;

/// One bundle that the game has asked for: its handle, the assets fetched from it, the fetches that wait for it, and
/// its links. Its children are the bundles that it needs. Its parents are its users: the bundles that need it, and
/// marks for the requests made to it directly. Bundles are named by their local paths. Main thread only.
class ABAsset : public Object {
 public:
  enum class ABState {
    Decompress,  ///< Its compressed file is being decoded.
    Loading,     ///< It is being opened, or waits to be.
    LoadOk,      ///< It is open, or has turned out not to open.
  };

  /// Starts in `Decompress`.
  ABAsset(std::string path, Ref<ResVO> resVO);
  // These two are their own user unless `isDependencies`.
  ABAsset(std::string path, bool isDependencies, Ref<BundleRequest> request, Ref<ResVO> resVO);
  ABAsset(std::string path, Ref<Bundle> bundle, bool isDependencies, Ref<ResVO> resVO);

  const std::string& path() const { return _path; }
  const Ref<ResVO>& resVO() const { return _resVO; }
  /// Of the asynchronous opening, from 0 to 1.
  float progress() const;

  /// `LoadOk` with a bundle, else `Loading`.
  void InitAssetData(Ref<BundleRequest> request, Ref<Bundle> ab);
  /// Leaves `Loading` if the asynchronous opening has ended.
  void ActionLoading();
  void Update() { ActionLoading(); }
  /// Leaves `Loading` at once, by opening the file or waiting for the opening under way.
  void OpenNow();
  /// Finds the handle, if it is missing, in the finished request or among the open bundles.
  void InitAssetBundle();

  void SetIsDependencies(bool isDependencies);
  void AddParent(std::string_view parentName) { _parentMap.Add(parentName, {}); }
  /// Losing the last user starts the idle clock of a common asset.
  void RemoveParent(std::string_view parentName);
  void ClearParent() { _parentMap.clear(); }
  /// Whether it has a user.
  bool HasDependencies() const { return !_parentMap.empty(); }
  void AddChild(std::string childPath) { childList.push_back(std::move(childPath)); }
  /// Makes it its own user and, unless it has children, links it to the manifest's dependencies of that server name.
  void AddParentSelf(std::string_view wwwPath);

  /// The asset, or with `isABPackage` an array of all the bundle's objects. None when there is no such asset, and for
  /// a bundle of scenes. Every answer but a text is kept until it is released.
  Value GetAssetByName(std::string_view name, bool isABPackage = false);
  /// Answers at once when this bundle and its dependencies are open and no fetch waits; otherwise the fetch waits for
  /// `UpdateBack`.
  void GetAssetByName(AssetFetch fetch);
  /// Answers in the next frame, unless the answer needs no loading.
  Routine GetAssetByNameAsync(AssetFetch fetch);
  bool hasWaitingFetches() const { return !_fetches.empty(); }
  /// Answers the waiting fetches, in order, if it is open.
  void UpdateBack();

  void ClearAssets() { _assets.clear(); }
  /// Releases the asset of that resource path; all assets without a path; none with the empty one. When none is left,
  /// the bundle is unloaded with its objects, as soon as it is open. With it go the bundles that need it, and those
  /// that only it needed, common ones apart. Its waiting fetches are not answered.
  void Destory(std::optional<std::string_view> assetPath = std::nullopt);

  ABState abState = ABState::Decompress;
  /// A release has been asked for. A new request takes that back.
  bool isDiscard = false;
  std::vector<std::string> childList;
  const int sn;

 private:
  /// What has been fetched under one name.
  struct Fetched {
    std::optional<Value> asset, package;
  };

  const Value* FindFetched(std::string_view name, bool isABPackage) const;
  bool AreChildrenOpen() const;
  void FinishOpening();
  void ReleaseLinks();

  const std::string _path;
  const Ref<ResVO> _resVO;
  Ref<Bundle> _assetbundle;
  Ref<BundleRequest> _abRequest;
  TextMap<Fetched> _assets;
  PathSet _parentMap;
  std::vector<AssetFetch> _fetches;
};

}  // namespace motte
