/*
 * Collects log messages as records, keeps them in the local store and hands them on as an event.
 * `LuaLog` puts records into a deque under `_recordLock`; `WriteLog` copies the deque, saves its
 * text under the current period's name and, when a report is due, drops those records and sends
 * the event. The ring is one table that holds the period texts next to the list of their names and
 * the start time. The lock covers the deque alone, and methods that use the ring call
 * `RestoreRing` first.
 */
#include "lib/logging/LogManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/core/Log.h"
#include "host/core/Pattern.h"
#include "host/core/Text.h"
#include "host/scene/Clock.h"
#include "host/script/LuaTable.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/AnalyticsService.h"
#include "lib/logging/LogVO.h"
#include "lib/storage/LocalData.h"

namespace motte {
namespace {

// `CheckString` splits on the same mark that `WriteLog` appends, so a change here makes the
// periods already stored unreadable.
constexpr std::string_view kRecordEnd = " [END]\n";
constexpr size_t kMostPeriods = 20;
/// In UTF-16 units.
constexpr int kLongestPendingText = 2000;

Log::Level EngineLevelOf(std::string_view logType) {
  if (logType == LogManager::ERROR) return Log::Level::Error;
  return logType == LogManager::WARNING ? Log::Level::Warning : Log::Level::Info;
}

/// A record in `LogVO::toLocalString`'s form: the version is digits, any character, digits, any character and one
/// digit; the message runs to the end of the piece.
const Pattern& LocalRecordPattern() {
  // `(?s)` lets the message span several lines. The type ends at the full-width colon that
  // `LogVO::toLocalString` writes, so the two must change together.
  static const Pattern pattern(R"((?s)version:([0-9]+.[0-9]+.[0-9])\s+time:([^,]+),([^：]+)：(.+))");
  return pattern;
}

/// The first record in `LogVO::toLocalString`'s form that the text holds. None when there is none.
Ref<LogVO> ParseRecord(std::string_view text) {
  const std::optional<Pattern::Match> match = LocalRecordPattern().Find(text);
  if (!match) return nullptr;
  const std::vector<std::string_view>& fields = match->groups;
  auto record = New<LogVO>();
  record->Init(std::string(fields[1]), std::string(fields[2]), std::string(fields[3]), std::string(fields[4]));
  record->oriMessage = fields[0];
  return record;
}

}  // namespace

LogManager::LogManager() : _localLog(New<Hashtable>()), _logDataList(New<List<std::string>>()) {}

void LogManager::LuaLog(const Value& logMsg, std::string_view logType, bool engineLog) {
  if (logMsg.isNone()) return;
  if (logType == WARNING || logType == ERROR || logType == INFO) {
    auto record = New<LogVO>();
    record->Init(Clock::Now().Format(), std::string(logType), logMsg.ToString());
    const std::lock_guard lock(_recordLock);
    _errorLogList.push_front(std::move(record));
    // Set after the record is in the deque, so a `WriteLog` that sees the flag also finds the
    // record.
    isNeedWriteLog = true;
  }
  if (engineLog || OpenAllLog) host::Log::Write(EngineLevelOf(logType), logMsg.ToString());
}

void LogManager::WriteLog(bool rightWrite) {
  RestoreRing();
  if (!isNeedWriteLog) return;
  // Cleared before the records are taken, so that a later one asks for another write.
  isNeedWriteLog = false;
  const std::deque<Ref<LogVO>> records = PendingRecords();

  const int64_t now = Clock::Now().ticks;
  // A start time of 0, left by a period that was ended early, counts as over too. On a rollover
  // the records still pending are saved again under the new name, along with the new ones, and
  // then reported.
  const bool rolledOver = !_lastFileName.empty() && _creatLogFileTime < now - FILE_TIME;
  if (rolledOver || _lastFileName.empty()) StartPeriod(now);

  std::string localText, reportText;
  for (const Ref<LogVO>& record : records) {
    localText.append(record->toLocalString()).append(kRecordEnd);
    // Information is kept locally but not reported; a batch of nothing else still sends the event,
    // with an empty text.
    if (record->logType != INFO) reportText.append(record->toString()).append(kRecordEnd);
  }
  SavePeriod(localText);

  const bool endsPeriod = rightWrite || (!rolledOver && Text::Utf16Length(localText) > kLongestPendingText);
  if (!endsPeriod && !rolledOver) return;
  if (endsPeriod) _creatLogFileTime = 0;
  // Other threads may have logged since the copy, and their records sit at the front. With 5
  // copied and 2 added since, the deque shrinks from 7 to the 2 new ones, which clearing it would
  // lose.
  DropOldestRecords(records.size());
  EventManager::instance().SendEvent(GameEventType::LOG_WRITE, {}, {reportText});
}

std::optional<std::string> LogManager::GetLogByDataKey(std::string_view dataKey) {
  RestoreRing();
  const Value entry = _localLog->Get(dataKey);
  return entry.isText() ? std::optional(entry.AsText()) : std::nullopt;
}

Ref<List<Ref<LogVO>>> LogManager::CheckString(std::string_view logContent) const {
  auto records = New<List<Ref<LogVO>>>();
  for (const std::string& piece : Text::Split(logContent, kRecordEnd)) {
    if (Ref<LogVO> record = ParseRecord(piece)) records->items.push_back(std::move(record));
  }
  return records;
}

Ref<List<std::string>> LogManager::logDataList() {
  RestoreRing();
  return _logDataList;
}

void LogManager::SetLogDataList(Ref<List<std::string>> names) {
  RestoreRing();
  _logDataList = names ? std::move(names) : New<List<std::string>>();
}

void LogManager::AnalyticsData(std::string_view dataType, const LuaTable& data) {
  const auto parameters = New<Hashtable>();
  // Outside the `try`, so the `Error` for a key that is no text reaches the caller, while a
  // failure to send is only logged.
  for (const auto& [key, value] : data.Entries()) parameters->Set(key.AsText(), value);
  try {
    AnalyticsService::SendCustomEvent(dataType, parameters);
  } catch (const Error& failure) {
    LogInfo("LogManager.AnalyticsData,error:" + failure.message());
  }
}

void LogManager::RestoreRing() {
  // The store is asked first: the exchange would otherwise use up the single restore before there
  // is anything to read. The flag is already set when `GetLogByDataKey` below calls back into this
  // method, which ends the recursion.
  if (!LocalData::instance().isInitialised() || std::exchange(_isRestored, true)) return;
  const Value stored = LocalData::instance().GetData(ERROR_LOG_FILE_KEY);
  if (!stored.As<Hashtable>()) return;
  _localLog = stored.As<Hashtable>();

  const std::string names = GetLogByDataKey(ERROR_LOG_FILE_NUM_KEY).value_or("");
  if (names.empty()) return;
  _logDataList->items = Text::Split(names, ",");

  const Value start = _localLog->Get(ERROR_LOG_LAST_TIME_KEY);
  // Without a start time, or with one over two hours old, `_lastFileName` stays empty and the next
  // write starts a new period. The restored names are kept either way.
  if (!start.If<int64_t>() || start.AsInt64() < Clock::Now().ticks - FILE_TIME) return;
  _creatLogFileTime = start.AsInt64();
  _lastFileName = _logDataList->items.back();

  const auto records = CheckString(GetLogByDataKey(_lastFileName).value_or(""));
  const std::lock_guard lock(_recordLock);
  // Stored records are older than those logged since the start, so they go to the back: c in
  // memory and b, a in the store give c, b, a.
  _errorLogList.insert(_errorLogList.end(), records->items.begin(), records->items.end());
}

void LogManager::StartPeriod(int64_t now) {
  // From here on the ring in memory is the one that counts, even if the store comes late.
  _isRestored = true;
  _creatLogFileTime = now;
  _localLog->Set(ERROR_LOG_LAST_TIME_KEY, now);

  const std::string second = DateTime{now}.Format();
  _lastFileName = second;
  // The name is also the key of the period's text, so a second period within the same second
  // becomes "... (2)" instead of overwriting the first.
  for (int twin = 2; _localLog->ContainsKey(_lastFileName); ++twin) {
    _lastFileName = fmt::format("{} ({})", second, twin);
  }
}

void LogManager::SavePeriod(const std::string& localText) {
  _localLog->Set(_lastFileName, localText);
  std::vector<std::string>& names = _logDataList->items;
  if (std::ranges::find(names, _lastFileName) == names.end()) names.push_back(_lastFileName);
  // The text goes together with its name, so that no entry is left without a name to find it by. A
  // 21st period pushes out the first.
  while (names.size() > kMostPeriods) {
    _localLog->Remove(names.front());
    names.erase(names.begin());
  }
  _localLog->Set(ERROR_LOG_FILE_NUM_KEY, Text::Join(names, ","));
  LocalData::instance().SetData(ERROR_LOG_FILE_KEY, _localLog);
}

std::deque<Ref<LogVO>> LogManager::PendingRecords() {
  const std::lock_guard lock(_recordLock);
  return _errorLogList;
}

void LogManager::DropOldestRecords(size_t count) {
  const std::lock_guard lock(_recordLock);
  // The `min` keeps the unsigned subtraction from wrapping below zero.
  _errorLogList.resize(_errorLogList.size() - std::min(count, _errorLogList.size()));
}

}  // namespace motte
