/*
 * Turns a failed download into a beacon for the report server and a text for scripts and the log,
 * and keeps a failure count in local storage that goes out with the beacon.
 */
#include "resources/downloads/RequestErorr.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "lib/storage/LocalData.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/versions/ResVO.h"

namespace motte {

int RequestErorr::SetOverTimeCount() {
  constexpr std::string_view kKey = "DownOverTimeCount";
  try {
    const Value stored = LocalData::instance().GetData(kKey);
    // The first failure finds nothing and stores 0; the third finds 1, then stores and returns 2.
    const int count = stored.isNone() ? 0 : Value(stored.AsDouble() + 1).AsInt32();
    LocalData::instance().SetData(kKey, count);
    return count;
  } catch (const Error& failure) {
    Log::Info(MessageAndTrace(failure));
    return 0;
  }
}

// Each call raises the stored count, whether or not `isOverTime` is set, so call it once per
// failure.
void RequestErorr::SendBeacon(const ResVO* resVO, const std::string& url) const {
  BigDataManager::instance().Send(*Hashtable::Of({{"type", BigDataType::DYNAMIC_DOWN_ERROR},
                                                  {"fileName", resVO ? resVO->name : "null"},
                                                  {"url", url},
                                                  {"error", error()},
                                                  {"overCount", SetOverTimeCount()}}));
}

std::string RequestErorr::DescribeOnDemand(const ResVO* resVO, const std::string& url) const {
  return fmt::format("动态资源下载失败：error:{}{},url:{}", error(), resVO ? ",name:" + resVO->name : "", url);
}

}  // namespace motte
