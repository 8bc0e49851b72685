/*
 * Follows log records through LogManager: they queue up, WriteLog moves them into a stored ring of
 * periods, and a finished period goes out as a LOG_WRITE event. The fixture collects those events
 * in reports, while Periods reads the ring back through the manager's own parser. Clock steps make
 * time pass, and a second LogManager on the same storage plays the restarted program.
 */
#include "host/core/List.h"
#include "host/core/Text.h"
#include "host/core/Thread.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/Clock.h"
#include "lib/events/EventManager.h"
#include "lib/logging/LogManager.h"
#include "lib/logging/LogVO.h"
#include "lib/storage/LocalData.h"
#include "resources/versions/GameVersion.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class LogManagerTest : public Test {
 protected:
  LogManagerTest() {
    Clock::Step(0);
    LocalData::instance().InitData();
    GameVersion::instance().SetCurVersionTime("1.2.3");
    EventManager::instance().AddHandler(
        "LOG_WRITE", [this](auto&&, auto, const Values& args) { reports.push_back(args.at(0).AsText()); });
  }

  // Queues one record and flushes it; rightWrite closes the period and reports it at once, without
  // waiting for age or length.
  static void Write(LogManager& manager, std::string_view message, bool rightWrite = false) {
    manager.LuaLog(message, LogManager::ERROR);
    manager.WriteLog(rightWrite);
  }

  /// The messages of each period, newest first, joined by blanks.
  static std::vector<std::string> Periods(LogManager& manager) {
    std::vector<std::string> periods;
    for (const std::string& name : manager.logDataList()->items) {
      const auto records = manager.CheckString(manager.GetLogByDataKey(name).value());
      std::vector<std::string> messages;
      for (const auto& record : records->items) messages.push_back(record->message);
      periods.push_back(Text::Join(messages, " "));
    }
    return periods;
  }

  LogManager& manager = LogManager::instance();
  std::vector<std::string> reports;
};

TEST_F(LogManagerTest, TheLevelDecidesWhereAMessageGoes) {
  std::string levels;
  const auto listening = Log::Listen([&](Log::Level level, auto...) { levels += "iwe"[static_cast<int>(level)]; });
  manager.LogNormal("n");
  manager.LogResInfo("r");
  manager.Log("o", "OTHER");
  manager.LogError({});
  manager.WriteLog(true);
  EXPECT_THAT(reports, IsEmpty());

  manager.LogWarning("w");
  manager.LogInfo("i");
  manager.LogError(7);
  manager.WriteLog(true);
  EXPECT_EQ(levels, "iiiwie");
  // The report has no times and leaves out INFO; the stored text read below has both, with the
  // newest record first.
  EXPECT_THAT(reports, ElementsAre("version:1.2.3,ERROR:7 [END]\nversion:1.2.3,WARNING:w [END]\n"));
  const std::string now = Clock::Now().Format();
  EXPECT_THAT(manager.GetLogByDataKey(now).value(), StartsWith("version:1.2.3   time:" + now + ",ERROR：7 [END]\n"));
  EXPECT_THAT(Periods(manager), ElementsAre("7 i w"));
}

TEST_F(LogManagerTest, APeriodRollsOverAfterTwoHours) {
  Write(manager, "a");
  // At exactly 7200 seconds the period goes on; one second more ends it and brings the report.
  Clock::Step(7200);
  Write(manager, "b");
  EXPECT_THAT(reports, IsEmpty());
  Clock::Step(1);
  Write(manager, "c");
  EXPECT_THAT(Periods(manager), ElementsAre("b a", "c b a"));
  EXPECT_THAT(reports, SizeIs(1));
}

TEST_F(LogManagerTest, ALongTextIsReportedAndEndsThePeriod) {
  // The limit is 2000 UTF-16 units for the whole record. frame is a record with an empty message,
  // so fitting fills exactly the rest, and one more x goes over. A count of bytes would differ, as
  // the wide colon is three bytes in UTF-8 but one unit.
  const std::string frame = "version:1.2.3   time:2000-01-01 00:00:00,ERROR： [END]\n";
  const std::string fitting(2000 - Text::Utf16Length(frame), 'x');
  Write(manager, fitting);
  EXPECT_THAT(reports, IsEmpty());

  // Otherwise the new manager would carry on the stored period of the first.
  LocalData::instance().ClearAll();
  LogManager other;
  Write(other, fitting + "x");
  EXPECT_THAT(reports, SizeIs(1));
  Write(other, "next");
  EXPECT_THAT(reports, ElementsAre(_, "version:1.2.3,ERROR:next [END]\n"));
}

TEST_F(LogManagerTest, TheRingKeepsTheLastTwentyPeriodsEvenOfOneSecond) {
  // The clock isn't stepped, so all 21 periods fall in one second and their names must not
  // collide; the ring holds 20 and drops period 0.
  for (int i = 0; i < 21; ++i) Write(manager, std::to_string(i), true);
  LogManager restarted;
  const auto periods = Periods(restarted);
  ASSERT_THAT(periods, SizeIs(20));
  EXPECT_EQ(periods.front(), "1");
  EXPECT_EQ(periods.back(), "20");
  EXPECT_EQ(restarted.GetLogByDataKey(Clock::Now().Format()), std::nullopt);
}

TEST_F(LogManagerTest, ARestartContinuesARecentPeriod) {
  Write(manager, "a,\nb：c");
  Clock::Step(7200);
  LogManager soon;
  Write(soon, "d");
  Clock::Step(1);
  LogManager late;
  Write(late, "e");
  EXPECT_THAT(Periods(late), ElementsAre("d a,\nb：c", "e"));
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(LogManagerTest, OnlyLocalRecordsAreReadBack) {
  // A local record needs a time, a wide colon and a closing [END]; the report at the front, the
  // blank record and the cut-off tail each lack something. Noise ahead of the version isn't part
  // of oriMessage.
  const auto records = manager.CheckString(
      "version:1.2.3,ERROR:report [END]\n [END]\nnoise version: version:10.2.3 \ttime:noon,INFO：kept\nstack [END]\n"
      "version:1.2.3 time:noon,INFO：");
  ASSERT_EQ(records->Count(), 1);
  const LogVO& record = *records->items[0];
  EXPECT_THAT(std::tie(record.version, record.time, record.logType, record.message, record.oriMessage),
              FieldsAre("10.2.3", "noon", "INFO", "kept\nstack", "version:10.2.3 \ttime:noon,INFO：kept\nstack"));
}

TEST_F(LogManagerTest, ARecordIsReadOnlyWithAVersionOfItsForm) {
  // The cases fit digits, one character, digits, one character and a single last digit, with white
  // space behind. So 123.4 passes as 1, 2, 3, a dot and 4, while 1.2.30 ends in two digits and
  // fails.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"version:   time:noon,INFO：m", ""},         {"version:1.2 time:noon,INFO：m", ""},
      {"version:1.2.30 time:noon,INFO：m", ""},     {"version:1.2.3.4 time:noon,INFO：m", ""},
      {"version:1.2.3time:noon,INFO：m", ""},       {"version:1.2.3 time:noon,INFO：m", "1.2.3"},
      {"version:123.4 time:noon,INFO：m", "123.4"}, {"version:1-22_3\t\ntime:noon,INFO：m", "1-22_3"},
  };
  for (const auto& [text, version] : cases) {
    const auto records = manager.CheckString(text);
    const std::string read = records->Count() == 1 ? records->items[0]->version : "";
    EXPECT_EQ(read, version) << text;
  }
}

TEST_F(LogManagerTest, ACorruptRingIsReplaced) {
  Files::Write(Roots::persistent + "/local/ERROR_LOG_FILE_KEY.bin", "garbage");
  Write(manager, "a");
  LogManager restarted;
  EXPECT_THAT(Periods(restarted), ElementsAre(StartsWith("key=ERROR_LOG_FILE_KEY 本地持久化数据写入异常：")));
}

TEST_F(LogManagerTest, NoRecordIsLostDuringAWrite) {
  constexpr int kCount = 2000;
  Thread logger;
  logger.Start("logger", [&](auto) {
    for (int i = 0; i < kCount; ++i) manager.LuaLog("x", LogManager::ERROR);
  });
  while (logger.isRunning()) manager.WriteLog(true);
  // Picks up what was queued after the last pass of the loop. Splitting at the marker then gives
  // one piece more than there are records, so a lost or doubled record changes the size.
  manager.WriteLog(true);
  EXPECT_THAT(Text::Split(Text::Join(reports, ""), "ERROR:x"), SizeIs(kCount + 1));

  // This handler logs from inside a report. WriteLog must not hold a lock that LuaLog waits for,
  // and the echo has to stay queued for the next write.
  EventManager::instance().AddHandler("LOG_WRITE", [&](auto&&...) { manager.LuaLog("echo", LogManager::ERROR); });
  Write(manager, "call", true);
  manager.WriteLog();
  EXPECT_EQ(reports.back(), "version:1.2.3,ERROR:echo [END]\n");
}

TEST_F(LogManagerTest, ScriptsReachTheEngineLogOnlyWhenTheyAsk) {
  const LogCapture log;
  // NORMAL messages aren't stored, so quiet is still the newest record after two later calls.
  Script().Run(R"(
    local Log = GameFrameWork.LogManager
    local log = Log.instance
    log:LuaLog("quiet", Log.WARNING)
    log:LuaLog("asked", Log.NORMAL, true)
    log.OpenAllLog = true
    log:LuaLog("open", Log.NORMAL)
    assert(log.isNeedWriteLog)
    log:WriteLog()
    expect(log:CheckString(log:GetLogByDataKey(log.logDataList[0]))[0].message, "quiet")
    expect(log:GetLogByDataKey(Log.ERROR_LOG_LAST_TIME_KEY), nil)
  )");
  EXPECT_EQ(log.text(), "asked\nopen\n");
}

TEST_F(LogManagerTest, AnalyticsEventsAreKept) {
  const LogCapture log;
  Script().Run(R"(
    local log = GameFrameWork.LogManager.instance
    log:AnalyticsData("levelUp", {level = 3})
    log:AnalyticsData("", {})
    fails("AnalyticsData", log.AnalyticsData, log, "list", {1})
  )");
  // One line for three calls: the empty name is only logged as an error, and a list in place of
  // named parameters fails.
  EXPECT_THAT(Files::Read(Roots::persistent + "/Analytics/Events.log"),
              MatchesRegex(R"(\{"name":"levelUp", "time":[0-9]+, "parameters":\{"level":3\}\})"
                           "\n"));
  EXPECT_EQ(log.Count("LogManager.AnalyticsData,error:"), 1);
}

}  // namespace
}  // namespace motte::test
