/*
 * Exercises what the game reports about itself: crash reports kept on disk, progress beacons
 * posted by a background sender, and uploads of logs and forms. A local server records the
 * requests and can be told to fail or stall, so tests assert on the bodies and the number of
 * posts. The managers are shared instances that read settings and the device id when made, so
 * these must be set before a manager is renewed. Frames have to be run while waiting, since
 * uploads are routines driven by a component.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

#include "host/core/Settings.h"
#include "host/device/Device.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "platform/PlatformManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/reporting/CrashReporter.h"
#include "resources/reporting/LogUpLoadManager.h"
#include "resources/versions/GameVersion.h"
#include "servers/ResourceServer.h"
#include "support/FreshWorld.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using standin::ResourceServer;
using Fault = ResourceServer::Fault;

// A report file that does not exist reads as an empty text, so tests can search the result without
// checking first.
std::string CrashReports(const std::string& file = "Reports.log") {
  return Files::ReadIfPresent(Roots::persistent + "/CrashReports/" + file).value_or("");
}

TEST(CrashReporterTest, EachDistinctErrorIsReportedOnceWithItsContext) {
  // The reporter starts listening once a process, and keeps its scene data, so the test has a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The checks run in the child process and reach the test through its exit code; the report is
  // printed so that a failure shows it. The error logged before the start and the warning must be
  // absent, the second start and the second scene value replace the first ones, and three equal
  // exceptions leave one entry.
  EXPECT_EXIT(
      {
        Log::Error("before the start");
        CrashReporter::Start({.version = "1.0.6"});
        CrashReporter::Start({.version = "1.0.7", .user = "u1"});
        CrashReporter::SetSceneData("RestartGame", "1");
        CrashReporter::SetSceneData("RestartGame", "2");
        Log::Warning("only a warning");
        for (int frame = 0; frame < 3; ++frame) Log::Exception(Error("broken", "at Update"));
        const std::string reports = CrashReports();
        std::fprintf(stderr, "[%s]", reports.c_str());
        _exit(testing::Value(reports,
                             MatchesRegex("=== [-0-9 :]+ UTC\napp: 7e1d03b8f6\nchannel: \nversion: 1.0.7\nuser: u1\n"
                                          "scene RestartGame: 2\nname: Exception\nmessage: broken\nstack:\nat "
                                          "Update\n\n"))
                  ? 0
                  : 1);
      },
      ExitedWithCode(0), "");
}

TEST(CrashReporterTest, ReportsNeverFillTheDiskOrFailTheCaller) {
  // Five reports of 600,000 bytes come to about 3 MB. Old entries have to be dropped on the way:
  // two files remain, the newest report is in the current one and the second is no longer in the
  // old one.
  const std::string stack(600'000, 's');
  for (const char* name : {"one", "two", "three", "four", "five"}) CrashReporter::ReportException(name, "", stack);
  EXPECT_THAT(Files::ListFiles(Roots::persistent + "/CrashReports"), SizeIs(2));
  EXPECT_NE(CrashReports().find("name: five"), std::string::npos);
  EXPECT_EQ(CrashReports("Reports.old.log").find("name: two"), std::string::npos);

  Files::RemoveFolder(Roots::persistent + "/CrashReports");
  // A plain file now stands where the folder belongs, so the report cannot be written, and the
  // failure must not reach the caller.
  Files::Write(Roots::persistent + "/CrashReports", "in the way");
  EXPECT_NO_THROW(CrashReporter::ReportException("six", "", ""));
}

// Points the sender at the local server and gives it a known app and device. The server is a
// member, so it is already running when the constructor body asks for its address.
class ReportingTest : public Test {
 protected:
  ReportingTest() {
    Settings::Set("app.name", "demo");
    Settings::Set("app.version", "1.2.0");
    // The long timeout keeps a stalled post pending for the whole test, so it does not end as a
    // timeout by itself.
    Settings::Set("http.timeout", "600");
    Settings::Set("report.host", server.url());
    SetDeviceId("d1");
    PlatformManager::instance().InitPlatformInfo();
    // The sender reads its server and the device when it is made, as on its first use in a process.
    FreshWorld::Renew<BigDataManager>();
    // Upload routines need a live component to run on, and this one serves as their host.
    AssetManager::gameStartMono = SceneObject::Create()->AddComponent<Component>();
  }

  // Replaces the device call behind the id. The pointer is captured, not the text, so it must
  // outlive the definition; string literals do.
  static void SetDeviceId(const char* id) {
    Device::FindClass(Device::kAppClass)->Define("GetOpenUDID", [id] { return id; });
  }

  // Runs frames until the request with this index has arrived. If it never does, at() throws, so a
  // missing request ends the test instead of reading past the list.
  ResourceServer::Request Await(size_t index) {
    EXPECT_TRUE(RunUntil([&] { return server.requests().size() > index; }));
    return server.requests().at(index);
  }

  ResourceServer server{{}};
};

TEST_F(ReportingTest, ABeaconIsPostedAsItWasWhenQueued) {
  // The script changes both the table and its nested table right after sending, yet the posted
  // body holds the old values, so the content is fixed when it is queued. The type moves out of
  // the info part into dataType without being removed from the script's own table.
  Script().Run(R"(
    local beacon, inner = Hashtable(), Hashtable()
    beacon.type = "18" beacon.url = "a&b=c" beacon.inner = inner inner.a = "kept"
    BigDataManager.instance:SendSetupRegisterData(3, "启动")
    BigDataManager.instance:Send(beacon)
    expect(beacon.type, "18")
    inner.a, beacon.url = "changed", "changed"
  )");

  const auto first = Await(0);
  EXPECT_EQ(fmt::format("{} {} {} {}", first.method, first.path, first.version, first.contentType),
            "POST /log/ HTTP/1.0 application/x-www-form-urlencoded");
  EXPECT_EQ(first.body, R"(headInfo={"deviceId":"d1", "appVersion":"1.2.0.1", "gameVersion":"", "packageName":"demo", )"
                        R"("adId":"unknow", "gameId":"Harbek9"}&dataType=16&info={"progress":"3", "name":"启动"})");
  EXPECT_THAT(Await(1).body, EndsWith(R"(&dataType=18&info={"url":"a&b=c", "inner":{"a":"kept"}})"));
}

TEST_F(ReportingTest, TheHeaderWaitsForADeviceIdAndKeepsTheFirstVersion) {
  const LogCapture log;
  SetDeviceId("");
  // Both again, as a process that first asks for the device id now.
  FreshWorld::Renew<PlatformManager>();
  FreshWorld::Renew<BigDataManager>();
  BigDataManager& beacons = BigDataManager::instance();
  // Without a device id the beacon is dropped and not kept for later, so request 0 below is the
  // first one sent after the id appears.
  beacons.SendSetupRegisterData(0, "dropped");
  EXPECT_EQ(log.Count("BigDataManager.send deviceId  get null. give up send"), 1);

  SetDeviceId("late");
  // Two versions are set, one before each send. The second body still carries 1.0.7, because the
  // header is built once, at the first send that has a device id.
  for (const char* version : {"1.0.7", "1.0.8"}) {
    GameVersion::instance().SetCurVersionTime(version);
    beacons.Send(Hashtable());
  }
  EXPECT_THAT(Await(1).body, AllOf(HasSubstr(R"("deviceId":"late")"), HasSubstr(R"("gameVersion":"1.0.7")")));
  EXPECT_THAT(Await(0).body, EndsWith("&dataType=&info={}"));
}

TEST_F(ReportingTest, OnlyAnUnexpectedSuccessIsRepeated) {
  // The count is an optional beacon field and posts is the total expected. When all answers are
  // faulty, a beacon without a count is posted four times and one with 0 three times, while -100
  // also gives four. A text instead of a number fails before anything is sent.
  const struct {
    Fault fault;
    int faultyAnswers;
    Value count;
    size_t posts;
  } cases[] = {
      {Fault::NoContent, 9, {}, 4}, {Fault::NoContent, 1, {}, 2},   {Fault::ServerError, 9, {}, 1},
      {Fault::NoContent, 9, 0, 3},  {Fault::NoContent, 9, -100, 4}, {Fault::NoContent, 9, "1", 0},
  };
  for (const auto& each : cases) {
    // The index of the case makes a path of its own, so its requests can be counted apart from the
    // others.
    const std::string path = fmt::format("/{}", &each - cases);
    server.Misbehave(path, each.fault, each.faultyAnswers);
    Hashtable beacon;
    if (!each.count.isNone()) beacon.Set("count", each.count);
    LogFailureOf([&] { BigDataManager::instance().CreatePostHttpResponse(server.url(path), beacon); });
    // The posts can be counted at once because this call does its repeats before it returns. The
    // count steers the repeats and is not part of the posted info.
    EXPECT_THAT(server.requests(path),
                AllOf(SizeIs(each.posts), Each(Field(&ResourceServer::Request::body, EndsWith("info={}")))))
        << path;
  }
}

TEST_F(ReportingTest, TheSenderOutlivesAFailedPostAndStopsInAStalledOne) {
  BigDataManager& beacons = BigDataManager::instance();
  // The first post gets an error and the following ones hang. Seeing "stalled" arrive proves that
  // the sender went on after the failure, and "lost" stays queued behind it.
  server.Misbehave("/log/", Fault::ServerError, 1);
  server.Misbehave(ResourceServer::kEveryPath, Fault::Stall);
  for (const char* name : {"failed", "stalled", "lost"}) beacons.SendSetupRegisterData(0, name);
  EXPECT_THAT(Await(1).body, HasSubstr("stalled"));

  // Stopping has to work while a post hangs. The server answers normally from here on, so a sender
  // still at work could deliver "lost" or "too late"; the direct post to the marker gives it time
  // to do so before the count is taken.
  beacons.StopThread();
  server.Behave();
  beacons.SendSetupRegisterData(0, "too late");
  beacons.CreatePostHttpResponse(server.url("/marker"), Hashtable());
  EXPECT_THAT(server.requests("/log/"), SizeIs(2));
}

TEST_F(ReportingTest, ScriptsUploadLogsAndForms) {
  const LogCapture log;
  server.Misbehave("/info", Fault::ServerError);
  Script script;
  script.Set("url", server.url("/info"));
  // An empty log is skipped, and a real one goes into the local crash reports. A form sent to an
  // empty address is left untouched, while each real upload adds the device id to the same form,
  // so the second body carries it twice.
  script.Run(R"(
    local uploads, form = LogUpLoadManager.instance, Host.WebForm()
    uploads:UpLoadLog(url, "skipped", "today", "")
    uploads:UpLoadLog(url, "id7", "today", "the log")
    form:AddField("k", "v")
    uploads:UpLoadInfo("", form)
    uploads:UpLoadInfo(url, form)
    uploads:UpLoadInfo(url, form)
  )");

  EXPECT_THAT(CrashReports(),
              AllOf(HasSubstr("name: id7\nmessage: today\nstack:\nthe log\n"), Not(HasSubstr("skipped"))));
  // Both uploads run side by side, so the test waits for both failures and then accepts the bodies
  // in either order.
  ASSERT_TRUE(RunUntil([&] { return log.Count("上报信息接口WWWUpLoadInfo：") == 2; }));
  EXPECT_THAT((std::array{Await(0).body, Await(1).body}), UnorderedElementsAre("k=v&uuid=d1", "k=v&uuid=d1&uuid=d1"));
}

TEST_F(ReportingTest, ALogTravelsAsAFile) {
  AssetManager::gameStartMono->StartRoutine(LogUpLoadManager::UpLoad(server.url("/up"), "id7", "today", "the log"));
  // The file name joins the user id and a ten-character date, and the phone information must
  // contain its separators with text around them.
  EXPECT_THAT(Await(0).body, ContainsRegex("\"userId\"\r\n\r\nid7\r.*\"phoneInfo\"\r\n\r\n[^\r]+[|][^\r]+-[^\r]+\r.*"
                                           "\"time\"\r\n\r\ntoday\r.*\"log\"; filename=\"id7_[-0-9]{10}[.]log\".*"
                                           "the log\r.*\"platform\"\r\n\r\n0\r"));
}

TEST(LogUpLoadManagerTest, TheTimeIsRoundedToTheNearestMillisecond) {
  for (int step = 0; step < 20; ++step) {
    Clock::Step(0.00013);
    const int64_t ticks = Clock::UtcNow().ticks - DateTime::kUnixEpochTicks;
    // A millisecond has 10,000 ticks, so rounding to the nearest is off by at most 5,000, while
    // cutting off could be off by almost 10,000. Steps of 0.13 ms move the clock through many
    // fractions of a millisecond.
    EXPECT_LE(std::abs(std::stoll(LogUpLoadManager::GetNowTime()) * 10'000 - ticks), 5000);
  }
}

TEST(LogUpLoadManagerTest, StreamsAreCopiedAndCompressed) {
  const std::string content(5000, 'c');
  MemoryStream plain("skip" + content);
  // Reading four bytes moves the position past "skip", and the round trip returns the rest alone,
  // so compression starts at the current position and not at the beginning.
  plain.Read(4);
  const auto packed = LogUpLoadManager::compressStream(plain);
  // The bytes 78 9C open a zlib stream, and 5,000 equal letters must shrink to fewer than 100
  // bytes.
  EXPECT_THAT(packed->ToArray(), AllOf(StartsWith("\x78\x9C"), SizeIs(Lt(100))));
  EXPECT_EQ(LogUpLoadManager::deCompressStream(*packed)->ToArray(), content);
  EXPECT_THAT([&] { LogUpLoadManager::CopyStream(plain, plain); }, FailsWith("itself"));
}

}  // namespace
}  // namespace motte::test
