/*
 * Runs the package downloader against a local server that can be told to misbehave. A download
 * reads server.json for the address of the CDN and obb.json for the expected hash, collects the
 * file under a .temp name, and moves it into place once the hash matches. The fixture publishes
 * all three, and Download drives one attempt to its end and reduces it to "ok" or the text for the
 * player. The manager is one instance for the whole process, so what one attempt leaves in it and
 * on the disk meets the next.
 */
#include <fmt/format.h>

#include "host/core/Digest.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/device/Device.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/SceneObject.h"
#include "platform/PlatformManager.h"
#include "resources/install/ObbHttpManager.h"
#include "servers/ResourceServer.h"
#include "support/GameFolder.h"
#include "support/Noise.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using standin::ResourceServer;
using Fault = ResourceServer::Fault;

const std::string kName = "main.12.demo.obb", kPath = "/cdn/" + kName;

class ObbHttpManagerTest : public Test {
 protected:
  // The members below are initialised before this body runs, so the server's address and the
  // content are ready here. Doubled braces in the format strings come out as single ones.
  ObbHttpManagerTest() {
    Settings::Set("app.identifier", "demo");
    Settings::Set("http.timeout", "600");
    Settings::Set("obb.configAddress", server.url());
    Files::Write(served / "server.json", fmt::format(R"({{"cdn": "{}"}})", server.url("/cdn/")));
    Files::Write(served.path() + kPath, content);
    Publish(kName, Md5::Of(content));
    obb.NeedLoadObb(SceneObject::Create()->AddComponent<Component>());
  }

  void Publish(const std::string& name, const std::string& hash) const {
    // The foreign entry comes first, so a lookup that took the first hash instead of matching the
    // name would fail.
    Files::Write(
        served / "cdn/obb.json",
        fmt::format(R"({{"md5": [{{"name": "other", "hash": "AB"}}, {{"name": "{}", "hash": "{}"}}]}})", name, hash));
  }

  /// "ok", or the text that the player is shown.
  std::string Download() const {
    // Runs until the manager raises exitGame, and then exactly one of the two result flags must be
    // set. "ok" also demands the right content in the final file and no temporary file.
    EXPECT_TRUE(obb.DoObb());
    EXPECT_TRUE(RunUntil([&] { return obb.exitGame.load(); }));
    EXPECT_NE(obb.loadSuccess, obb.loadFail);
    return obb.loadSuccess && Files::Read(file) == content && !Files::IsFile(temp) ? "ok" : obb.errorString();
  }

  /// The range of each GET of the file.
  std::vector<std::string> Ranges() const {
    std::vector<std::string> ranges;
    for (const auto& request : server.requests(kPath)) {
      if (request.method == "GET") ranges.push_back(request.range);
    }
    return ranges;
  }

  ObbHttpManager& obb = ObbHttpManager::instance();
  const std::string content = Noise(100'000, 1);
  const std::string file = Roots::persistent + "/" + kName, temp = file + ".temp";
  // Declared before the server, which is given its folder.
  TempFolder served;
  ResourceServer server{{.folder = served.path()}};
};

TEST_F(ObbHttpManagerTest, ResumesFromWhatIsOnTheDisk) {
  Files::Write(file, "an older one");
  // With 40 bytes on the disk the request asks for "bytes=40-". The older final file must not
  // count as a finished download, and is replaced.
  Files::Write(temp, content.substr(0, 40));
  EXPECT_EQ(Download(), "ok");
  EXPECT_THAT(Ranges(), Each("bytes=40-"));
  EXPECT_EQ(obb.size, 100'000);
  EXPECT_EQ(obb.progress, 1);

  const size_t requests = server.requests(kPath).size();
  // A temporary file of full length is checked and moved without any further request for the file.
  Files::Write(temp, content);
  EXPECT_EQ(Download(), "ok");
  EXPECT_THAT(server.requests(kPath), SizeIs(requests));

  // The body breaks off once at half of the 100,000 bytes, and the repeated request continues from
  // there.
  server.Misbehave(kPath, Fault::ShortBody, 1);
  EXPECT_EQ(Download(), "ok");
  EXPECT_EQ(Ranges().back(), "bytes=50000-");
}

TEST_F(ObbHttpManagerTest, StartsAfreshWhenItCannotResume) {
  Files::Write(temp, content + "more");
  EXPECT_EQ(Download(), "ok");

  Files::Write(temp, content.substr(0, 40));
  // The server answers with the whole file although a range was asked for. Appending that to the
  // 40 bytes would give 100,040, so the old start has to be dropped.
  server.Misbehave(kPath, Fault::IgnoreRanges);
  EXPECT_EQ(Download(), "ok");
  server.Misbehave(kPath, Fault::NoLength);
  EXPECT_EQ(Download(), "ok");
}

TEST_F(ObbHttpManagerTest, EveryFailureEndsWithItsText) {
  server.Misbehave(kPath, Fault::NotFound);
  EXPECT_THAT(Download(), StartsWith("Unable to acquire file info. Please try again."));
  // The first request and 20 repetitions.
  EXPECT_THAT(server.requests(kPath), SizeIs(21));
  server.Behave();

  // A folder that isn't empty stands where the file should go, so the final move fails. The
  // finished temporary file stays behind and is removed by hand, or the next attempt would have
  // nothing to fetch.
  Files::MakeFolder(file + "/in the way");
  EXPECT_THAT(Download(), StartsWith("Failed to load. Please try again. Error info: Cannot move"));
  Files::Remove(temp);

  const size_t attempts = Ranges().size();
  server.Misbehave(kPath, Fault::ServerError);
  EXPECT_THAT(Download(), StartsWith("Failed to load. Please try again. Error info: "));
  EXPECT_THAT(Ranges(), SizeIs(attempts + 122));
  server.Behave();

  // Hashes are compared with regard to case. The rejected file is deleted, so that a later attempt
  // doesn't resume from it.
  Publish(kName, Text::ToLower(Md5::Of(content)));
  EXPECT_EQ(Download(), "MD5 doesn't match. Please try again.");
  EXPECT_FALSE(Files::IsFile(temp));
  Publish("main.13.demo.obb", Md5::Of(content));
  EXPECT_EQ(Download(), "Failed to acquire MD5 info json config. Please try again.");
  for (const char* config : {"/cdn/obb.json", "/server.json"}) {
    // One failure is enough to end the attempt. If the config were asked for again, the attempt
    // would get further and end with the MD5 text, as the published name is still the wrong one.
    server.Misbehave(config, Fault::NotFound, 1);
    EXPECT_EQ(Download(), "Failed to acquire server json config. Please try again.");
  }
}

TEST_F(ObbHttpManagerTest, StoppingKeepsWhatHasArrived) {
  const LogCapture log;
  obb.size = std::ssize(content);
  server.Misbehave(kPath, Fault::StallInBody);
  ASSERT_TRUE(obb.DoObb());
  // The server stalls in the middle of the body, so the download cannot finish before it is
  // stopped.
  ASSERT_TRUE(RunUntil([&] { return obb.progress >= 0.5F; }));
  obb.StopObb();
  // The worker's closing line has to appear before the temporary file is read, since until then it
  // may still be written. What is left must be a true beginning of the content, fit for resuming.
  ASSERT_TRUE(WaitUntil([&] { return log.Count("结束加载------------") == 1; }));
  EXPECT_FALSE(obb.loadFail || obb.loadSuccess);
  EXPECT_THAT(content, StartsWith(Files::Read(temp)));
  EXPECT_GE(Files::Size(temp), 50'000);
}

TEST_F(ObbHttpManagerTest, ACompletePackageNeedsNoDownload) {
  const GameFolder game;
  game.PackAndOpen();
  // False means that nothing was started; success is set within the call, and not even the configs
  // are requested.
  EXPECT_FALSE(obb.DoObb());
  EXPECT_TRUE(obb.loadSuccess);
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace motte::test
