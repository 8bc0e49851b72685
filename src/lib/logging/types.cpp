/*
 * Registers the log manager and its records under the names that scripts use. `LogManager` comes
 * with its constants, its methods and its switches, `LogVO` with its fields and both forms of
 * `Init`. A renamed C++ member can keep its script name here, since each name is given as a text
 * beside the member.
 */
#include "host/core/Describe.h"
#include "host/script/LuaTable.h"
#include "lib/logging/LogManager.h"
#include "lib/logging/LogVO.h"

namespace motte {

// A pointer to a method carries no default arguments, so `Defaults(false)` repeats the one from
// the header for `LuaLog` and `WriteLog`; a changed default has to be changed in both places. The
// two flags go through lambdas because a `std::atomic` cannot be copied out like a plain field.
// The list of names is there twice: `logDataList` only reads, `_logDataList` also replaces it
// through `SetLogDataList`.
void DescribeLibLogging(Types& types) {
  types.Class<LogManager>("GameFrameWork.LogManager")
      .Constructor<>()
      .StaticProperty("instance", &LogManager::instance)
      .Constant("NORMAL", LogManager::NORMAL)
      .Constant("WARNING", LogManager::WARNING)
      .Constant("ERROR", LogManager::ERROR)
      .Constant("INFO", LogManager::INFO)
      .Constant("RES_INFO", LogManager::RES_INFO)
      .Constant("ERROR_LOG_FILE_KEY", LogManager::ERROR_LOG_FILE_KEY)
      .Constant("ERROR_LOG_FILE_NUM_KEY", LogManager::ERROR_LOG_FILE_NUM_KEY)
      .Constant("ERROR_LOG_LAST_TIME_KEY", LogManager::ERROR_LOG_LAST_TIME_KEY)
      .Constant("FILE_TIME", LogManager::FILE_TIME)
      .Method("LuaLog", &LogManager::LuaLog)
      .Defaults(false)
      .Method("Log", &LogManager::Log)
      .Method("LogNormal", &LogManager::LogNormal)
      .Method("LogWarning", &LogManager::LogWarning)
      .Method("LogError", &LogManager::LogError)
      .Method("LogInfo", &LogManager::LogInfo)
      .Method("LogResInfo", &LogManager::LogResInfo)
      .StaticMethod("DebugLog", &LogManager::DebugLog)
      .Method("WriteLog", &LogManager::WriteLog)
      .Defaults(false)
      .Method("GetLogByDataKey", &LogManager::GetLogByDataKey)
      .Method("CheckString", &LogManager::CheckString)
      .Method("AnalyticsData", &LogManager::AnalyticsData)
      .Property("logDataList", &LogManager::logDataList)
      .Property("_logDataList", &LogManager::logDataList, &LogManager::SetLogDataList)
      .Property(
          "isNeedWriteLog", [](LogManager& log) { return log.isNeedWriteLog.load(); },
          [](LogManager& log, bool needed) { log.isNeedWriteLog = needed; })
      .Property(
          "OpenAllLog", [](LogManager& log) { return log.OpenAllLog.load(); },
          [](LogManager& log, bool open) { log.OpenAllLog = open; });

  using std::string;
  // `Init` has two overloads, so its address alone would be ambiguous; the listed parameter types
  // pick one for each entry.
  types.Class<LogVO>("GameFrameWork.LogVO")
      .Unlisted()
      .Field("version", &LogVO::version)
      .Field("time", &LogVO::time)
      .Field("logType", &LogVO::logType)
      .Field("message", &LogVO::message)
      .Field("oriMessage", &LogVO::oriMessage)
      .Method("Init", Overload<string, string, string, string>(&LogVO::Init))
      .Method("Init", Overload<string, string, string>(&LogVO::Init))
      .Method("toLocalString", &LogVO::toLocalString)
      .Method("toString", &LogVO::toString);
}

}  // namespace motte
