#pragma once

#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <optional>

#include "host/core/Error.h"
#include "host/core/Value.h"

namespace motte {

class LogVO;
inline namespace host {
class Hashtable;
class LuaTable;
template <class T>
class List;
}  // namespace host

/// The one logging service. Warnings, errors and information also become error records, which are kept by period in a
/// ring in the local store and reported with the event "LOG_WRITE". Any thread may log; the ring is the main thread's.
class LogManager : public Object {
 public:
  static constexpr std::string_view NORMAL = "NORMAL";
  static constexpr std::string_view WARNING = "WARNING";
  static constexpr std::string_view ERROR = "ERROR";
  static constexpr std::string_view INFO = "INFO";
  static constexpr std::string_view RES_INFO = "RESINFO";

  /// The ring's key in the local store.
  static constexpr std::string_view ERROR_LOG_FILE_KEY = "ERROR_LOG_FILE_KEY";
  /// The ring's entry for the period names.
  static constexpr std::string_view ERROR_LOG_FILE_NUM_KEY = "ERROR_LOG_FILE_NUM_KEY";
  /// The ring's entry for the start of the current period.
  static constexpr std::string_view ERROR_LOG_LAST_TIME_KEY = "ERROR_LOG_LAST_TIME_KEY";
  /// The length of a period: two hours, in ticks of 100 ns.
  static constexpr int64_t FILE_TIME = 72'000'000'000;

  static LogManager& instance() { return Singleton<LogManager>(); }
  LogManager();

  /// Reaches the engine log only with `engineLog` or `OpenAllLog`. None is ignored.
  void LuaLog(const Value& logMsg, std::string_view logType, bool engineLog = false);
  void Log(const Value& logMsg, std::string_view logType) { LuaLog(logMsg, logType, true); }
  void LogNormal(const Value& logMsg) { Log(logMsg, NORMAL); }
  void LogWarning(const Value& logMsg) { Log(logMsg, WARNING); }
  void LogError(const Value& logMsg) { Log(logMsg, ERROR); }
  void LogInfo(const Value& logMsg) { Log(logMsg, INFO); }
  void LogResInfo(const Value& logMsg) { Log(logMsg, RES_INFO); }
  /// Two warnings: the failure's message followed by `suffix`, and its trace.
  void LogFailure(const std::exception& failure, std::string_view suffix = {}) {
    LogWarning(fmt::format("{}{}", failure.what(), suffix));
    LogWarning(TraceOf(failure));
  }
  /// A hook for debugging; it writes nothing.
  static void DebugLog(std::string_view /*str*/) {}

  /// Saves the pending records in the ring if one has arrived since the last call. They are reported, and stop being
  /// pending, with `rightWrite`, when the period is over, and when their text has grown long.
  void WriteLog(bool rightWrite = false);
  /// A text of the ring: with a period's name, its records.
  std::optional<std::string> GetLogByDataKey(std::string_view dataKey);
  /// Reads the records back from a period's text.
  Ref<List<Ref<LogVO>>> CheckString(std::string_view logContent) const;

  /// The names of the kept periods, oldest first.
  Ref<List<std::string>> logDataList();
  void SetLogDataList(Ref<List<std::string>> names);

  /// Sends a custom event to the analytics service. Throws `Error` for a key that is no text.
  void AnalyticsData(std::string_view dataType, const LuaTable& data);

  std::atomic<bool> isNeedWriteLog = false;
  /// Sends everything that scripts log to the engine log.
  std::atomic<bool> OpenAllLog = false;

 private:
  /// Takes up the stored ring, once. The constructor cannot: the store logs its own failures.
  void RestoreRing();
  void StartPeriod(int64_t now);
  void SavePeriod(const std::string& localText);
  std::deque<Ref<LogVO>> PendingRecords();
  void DropOldestRecords(size_t count);

  bool _isRestored = false;
  Ref<Hashtable> _localLog;
  Ref<List<std::string>> _logDataList;
  /// 0 makes the next write start a new period.
  int64_t _creatLogFileTime = 0;
  /// Empty before the first period.
  std::string _lastFileName;

  std::mutex _recordLock;
  /// Newest first.
  std::deque<Ref<LogVO>> _errorLogList;
};

}  // namespace motte
