/*
 * Runs PingManager as a component through simulated frames, first towards an address where every
 * probe is lost and then towards the local machine. The results come back as the manager's joined
 * text and as the arguments of the UPLOAD_INFO event, which the fixture keeps. The second half of
 * the first test needs permission to send ICMP echoes and is skipped without it.
 */
#include "host/core/Text.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "net/ping/PingManager.h"
#include "net/sockets/EchoProbe.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// An ordinary socket may not send to it, so every probe is lost and nothing leaves the machine.
constexpr const char* kUnreachable = "255.255.255.255";
constexpr double kStep = 3;

class PingManagerTest : public Test {
 protected:
  PingManagerTest() {
    EventManager::instance().AddHandler("UPLOAD_INFO", [this](auto&&, auto, const Values& args) { report = args; });
  }

  Handle<PingManager> ping = SceneObject::Create("PingManager")->AddComponent<PingManager>();
  Values report;
};

TEST_F(PingManagerTest, ASilentSeriesReportsNothingAndGoesOverToTheExtraAddress) {
  RunFrames(5, kStep);
  ping->StartGetIp(kUnreachable);
  // The report below still names the first address, so this call has not redirected the series.
  ping->StartGetIp("127.0.0.2");
  ping->InitExtraIP("127.0.0.1");

  // One step starts the series, and each loss is seen at the second step after its probe began.
  RunFrames(91 * 2, kStep);
  EXPECT_EQ(ping->allPing, "");
  // One frame to start and two for each of 91 probes make 183; after 182 the text is still empty.
  RunFrames(1, kStep);
  EXPECT_THAT(Text::Split(ping->allPing, "|"), AllOf(SizeIs(91), Each("-1")));
  EXPECT_THAT(report, IsEmpty());

  if (!EchoProbe::IsAllowed()) GTEST_SKIP() << "This process may not send ICMP echoes";
  // Frames advance by simulated steps while echoes take real time, so the normal limit could count
  // a good probe as lost.
  PingManager::TIMEOUT = 1e18;
  ASSERT_TRUE(RunUntil([&] { return !report.empty(); }, kStep));
  EXPECT_THAT(report, ElementsAre("81", Value(ping->allPing), kUnreachable, "127.0.0.1"));
  EXPECT_THAT(Text::Split(ping->allPing, "|"), AllOf(SizeIs(91), Each(MatchesRegex("[0-9]+"))));
  // Every record of the finished series is back in the cache.
  EXPECT_THAT(ping->cacheList->items, SizeIs(91));
}

TEST_F(PingManagerTest, ScriptsSetTheAddressAndRecycleRecords) {
  // Handing the cache its own list must not store the record twice: the count stays 1, and
  // GetPingVO returns the same record with its time cleared.
  Script().Run(R"(
    local ping = GameFrameWork.PingManager.instance
    fails("No address", ping.StartGetIp, ping, "")
    ping:StartGetIp("::1")
    expect(ping.ipAllString, "::1")
    ping:StartGetIp("127.0.0.1")
    expect(ping.ipAllString, "127.0.0.1")

    local record = ping:GetPingVO()
    record.time = -1
    assert(record:isPingOut())
    ping:DestroyPingList{record}
    ping:DestroyPingList(ping.cacheList)
    expect(ping.cacheList.Count, 1) expect(ping:GetPingVO(), record) expect(record.time, 0)
  )");
}

}  // namespace
}  // namespace motte::test
