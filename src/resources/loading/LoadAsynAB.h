#pragma once

#include <array>
#include <span>
#include <tuple>

#include "host/core/OrderedMap.h"
#include "resources/loading/CompressVO.h"

namespace motte {

class ABAdapter;
class DownLoadResComponent;
class DownLoadResVOGroup;
class ResVO;

/// Loads from bundles, with a callback. It has what is missing downloaded and what is compressed decoded, and hands
/// the rest to the registry, dependencies first. Main thread only.
class LoadAsynAB : public Object {
 public:
  explicit LoadAsynAB(Ref<ABAdapter> abAdapter);

  /// `backgrounpIndex` chooses the queue of a download: below 0 the front one, from 999 on the big-background one.
  void JLoadAsynFromFile(std::string_view pathName, const AssetCallback& action, const Value& parm,
                         bool isABPackage = false, int backgrounpIndex = -1);
  /// Makes `parentUrl` a user of each of the bundles, registering those that are not yet, and gives their local paths.
  std::vector<std::string> LoadDependencies(const std::string& parentUrl, std::span<const Ref<ResVO>> dps);
  // These register a bundle and queue its opening.
  void AddABAsset(const std::string& pathGUId, std::vector<std::string> list, AssetFetch fetch, Ref<ResVO> resVO);
  void AddDependenciesAsset(const std::string& pathGUId, std::string_view parentUrl, Ref<ResVO> resVO);
  /// Makes one registered bundle a dependency of another, and of nothing else. False when either is not registered.
  bool AddCunstomLoadDependenciesAsset(const std::string& pathUrl, std::string_view parentUrl);

  /// Has the write worker decode a packaged bundle into the bundle folder. Without a record to decode, what waits for
  /// it goes on as for a bundle that does not open.
  void LoadCompress(const std::string& guidName);
  void DecompressCompeteBack(const std::string& srcFileName, const Ref<ResVO>& resVO);

  /// Whether a download for the path is running or waiting; then the running one's progress and its size in bytes.
  std::tuple<bool, float, int64_t> CheckResInDown(std::string_view path) const;
  /// Runs the loads that waited for the group again.
  void OnGroupLoadComplete(DownLoadResComponent& comp, DownLoadResVOGroup& group);
  void OnGroupLoadError(DownLoadResComponent& comp) { CheckRestartComponent(comp); }
  /// Starts the component's next group, and slows the background download thread for as long as any group loads.
  void CheckRestartComponent(DownLoadResComponent& comp);
  /// Whether one of the other two components is downloading the record. That one then shares its progress with `comp`.
  bool OnCheckResExclude(DownLoadResComponent& comp, const ResVO& resVO);

  /// Forgets the downloads and decodes under way. Their loads are never answered.
  void Reset();

 private:
  void FetchFromRegistered(ResVO& resVO, AssetFetch fetch);
  /// False when nothing is missing.
  bool QueueDownload(std::string_view pathName, const Ref<ResVO>& resVO, std::span<const Ref<ResVO>> dps,
                     const AssetFetch& fetch, int backgrounpIndex);
  /// False when the bundle is being decoded already.
  bool StartDecoding(const Ref<ResVO>& resVO, CompressVO entry);
  void DecompressErrorBack(const std::string& srcFileName, const Ref<ResVO>& resVO);
  bool Owns(const DownLoadResComponent& comp) const;

  const Ref<ABAdapter> _abAdapter;
  const Ref<DownLoadResComponent> _mainDownComponent, _backgroundDownComponent, _bigBackgoundDownComponent;
  const std::array<Ref<DownLoadResComponent>, 3> _components{_mainDownComponent, _backgroundDownComponent,
                                                             _bigBackgoundDownComponent};
  /// The bundles being decoded, by guid name.
  TextMap<CompressVO> _compressvoList;
  /// Owns the callbacks that the write worker holds, so that replacing it silences them.
  Ref<Object> _decodeOwner = New<Object>();
};

}  // namespace motte
