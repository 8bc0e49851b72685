#pragma once

#include <list>
#include <span>
#include <tuple>

#include "resources/downloads/DownLoadResVOGroup.h"
#include "resources/downloads/DownQueuest.h"

namespace motte {

/// Downloads the bundles that loads are waiting for, one group at a time. There is one component for each priority,
/// and they share one list of waiting groups. Progress, completion and failure are events, sent with the `ResManager`
/// as their instance. Main thread only.
class DownLoadResComponent : public Object {
 public:
  enum class DownLoadType { front, back, big_back };
  /// The lowest background index that is `big_back`.
  static constexpr int BIG_BACK_INDEX = 999;

  explicit DownLoadResComponent(DownLoadType type);

  // These put what is missing of the bundle and its dependencies into the path's waiting group, which `fetch` then
  // waits for. False when nothing is missing.
  /// A new front group goes ahead of all others, and is tried twice unless it times out.
  bool AddDynamicDownLoad(std::string_view srcPathName, const Ref<ResVO>& resVO, std::span<const Ref<ResVO>> dps,
                          const AssetFetch& fetch);
  /// Background groups wait in the order of their indices, and are tried once. 0 goes to the head, even when waiting.
  bool AddBackgroundDownLoad(std::string_view srcPathName, const Ref<ResVO>& resVO, std::span<const Ref<ResVO>> dps,
                             const AssetFetch& fetch, int backgrounpIndex);
  /// One file, as a background group of its own name.
  void AddBackgroundDownLoad(const Ref<ResVO>& resVO);

  /// Starts the next waiting group of its type, unless it is busy.
  void StartDownLoadGroup();
  /// Gives the current group up, without an event or a callback.
  void Destroy();
  static void DropWaitingGroups() { waitDownLoadGroup().clear(); }

  bool isLoading() const { return _isLoading; }
  DownLoadType curDownLoadType() const { return _curDownLoadType; }
  DownQueuest& downQueuest() const { return *_downQueuest; }
  /// Whether the current group holds the record.
  bool IsLoadingRes(const ResVO& resVO, bool isCheckLoading) const;
  /// Whether the current group is that path's; then its progress, and its size in bytes.
  std::tuple<bool, float, int64_t> GetPathIsDown(std::string_view path) const;
  static bool GetPathInWatiingDown(std::string_view path);

  /// That component's group hears the progress of the files that it shares with the current one.
  void AddOtherDownLoadComponent(DownLoadResComponent& component) { _otherDownLoadComponent = component; }
  /// Drops the files that have arrived meanwhile. False when another component is fetching one of the rest.
  bool ReCheckDownLoadMap(DownLoadResVOGroup& group);

  // What the download queue calls.
  void OnDownComplete(const Ref<ResCompleteVO>& completeVO, const Ref<DownRequest>& request);
  void OnDownProcess(DownRequest& request, float progress, int fileTotalSize);
  void OnDownError(DownRequest& request, const RequestErorr& error);

  /// Keeps it from starting another group.
  bool isStopLoad = false;
  Callback<void(DownLoadResComponent& component, DownLoadResVOGroup& group)> onGroupLoadComplete;
  Callback<void(DownLoadResComponent& component)> onGroupLoadError;
  /// Tells whether another component is fetching the record.
  Callback<bool(DownLoadResComponent& component, const ResVO& resVO)> onCheckResExclude;

 private:
  using Groups = std::list<Ref<DownLoadResVOGroup>>;

  static Groups& waitDownLoadGroup() { return Singleton<Groups>(); }
  static Groups::iterator FindWaiting(std::string_view pathName);
  // These find the path's waiting group, or make it.
  static DownLoadResVOGroup& InitDownLoadResVOGroup(std::string_view pathName, bool isBackground);
  static DownLoadResVOGroup& InitDownLoadResVOGroupBackground(std::string_view pathName, int addIndex);
  /// Takes it off the list.
  static Ref<DownLoadResVOGroup> GetNextDownLoadGroup(DownLoadType type);

  void Enqueue(DownLoadResVOGroup& group, std::span<const Ref<ResVO>> missing, const AssetFetch& fetch);
  /// Stores and announces the progress of a file, if the current group holds it.
  void ReportProgress(const ResVO& resVO, float progress) const;

  const DownLoadType _curDownLoadType;
  const Ref<DownQueuest> _downQueuest = New<DownQueuest>();
  Ref<DownLoadResVOGroup> _curDownLoadGroup;
  Handle<DownLoadResComponent> _otherDownLoadComponent;
  bool _isLoading = false;
};

}  // namespace motte
