#pragma once

#include "host/core/OrderedMap.h"
#include "resources/bundles/AssetFetch.h"
#include "resources/versions/ResVO.h"

namespace motte {

/// The files that one resource path still needs, and the loads that wait for them.
class DownLoadResVOGroup : public Object {
 public:
  // An event's name is one of these, followed by the path that was asked for.
  static constexpr std::string_view kProgressEvent = "DYNAMIC_RES_DOWN_LOAD_PROGRESS_";
  static constexpr std::string_view kCompleteEvent = "DYNAMIC_RES_DOWN_LOAD_COMPLETE_";
  static constexpr std::string_view kErrorEvent = "DYNAMIC_RES_DOWN_LOAD_ERROR_";

  std::string progressEventName() const { return std::string(kProgressEvent) + pathName; }
  std::string completeEventName() const { return std::string(kCompleteEvent) + pathName; }
  std::string errorEventName() const { return std::string(kErrorEvent) + pathName; }

  /// A record whose name is there already is ignored.
  void AddDownLoadResVO(const Ref<ResVO>& record);
  /// Works the weights out, unless there are some. Files that are all empty weigh the same.
  void InitFileSize();
  /// From 0 to 1, each file weighted by its size.
  float curProgress();
  /// In bytes.
  int64_t totalSize() const;
  /// A listing for the log.
  std::string GetAllDownName() const;

  /// The priority of a background group: the lower, the sooner.
  int sortIndex = 0;
  /// The path as it was asked for, which is the group's key.
  std::string pathName;
  std::vector<AssetFetch> fetches;
  bool isBackground = false;
  /// How many retries are left.
  int errorRetryTime = 0;
  // By the records' names.
  OrderedMap<std::string, Ref<ResVO>> downLoadMap;
  OrderedMap<std::string, float> progressMap;
  /// Each file's share of the whole. Clear it to have the shares worked out again.
  OrderedMap<std::string, float> fileSizeMap;
};

}  // namespace motte
