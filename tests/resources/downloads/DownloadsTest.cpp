/*
 * Runs the download paths of the game against a local resource server that can be told to
 * misbehave for a given address. Loads of missing bundles, the install queue and pre-downloads
 * fetch from that server, while the later fixture hands bytes straight to the worker that decodes,
 * checks, writes and lists files. Outcomes are read from events, callbacks, the server's record of
 * requests, the files on disk and the installed list. Much of the state sits in singletons, so the
 * order of set-up, faults and loads within a test matters.
 */
#include "host/core/Digest.h"
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "lib/storage/LocalData.h"
#include "resources/LoadingFixture.h"
#include "resources/compression/LZCompresser.h"
#include "resources/downloads/AsynErrorVO.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/downloads/DownLoadResComponent.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/update/ResManager.h"
#include "resources/versions/GameVersion.h"
#include "servers/ResourceServer.h"
#include "support/FreshWorld.h"
#include "support/Script.h"

namespace motte::test {
namespace {

using standin::ResourceServer;
using Fault = ResourceServer::Fault;
using Worker = DecompressionAndWriteFileUtil;

constexpr const char* kLooseFile = "CustomDatas/Audio/theme.bank";

// The list of installed files as it stands on disk, not as GameVersion holds it in memory.
std::string InstalledList() { return PersistentFileUtil::ReadFile("ABAsset/Version.txt"); }

/// All but the scripts is on demand, and all but "sky.png" compressed.
class DownloadsTest : public LoadingFixture {
 protected:
  DownloadsTest() {
    Start(R"("onDemand": [".mat", ".png", "Shared_A", "Config", "CustomDatas"], "uncompressed": ["sky"])");
    ResManager::instance().resIPAddress = server.url("/");
    frameTime = 0;  // No download stalls, however slow the machine is.
  }

  static std::string AddressOf(std::string_view path) { return "/" + BundleOf(path)->serverPath(); }
  size_t RequestsFor(std::string_view path) const { return server.requests(AddressOf(path)).size(); }
  std::vector<std::string> Requested() const {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) paths.push_back(request.path);
    return paths;
  }

  /// Gives the list that the event's arguments are added to.
  const std::vector<Values>& Listen(const std::string& kind, const std::string& path) {
    // A std::map never moves its elements, so the reference held by the handler and given to the
    // test stays valid when later calls add other events.
    std::vector<Values>& heard = events[kind + path];
    EventManager::instance().AddHandler(
        "DYNAMIC_RES_DOWN_LOAD_" + kind + "_" + path,
        [&heard](const Value&, std::string_view, const Values& args) { heard.push_back(args); },
        &ResManager::instance());
    return heard;
  }
  [[nodiscard]] static bool Await(const std::vector<Values>& heard, size_t count = 1) {
    return RunUntil([&] { return heard.size() >= count; }, 0);
  }
  static std::string MessageOf(const Values& errorEvent) { return errorEvent[2].As<AsynErrorVO>()->msg; }

  // Built after the base class's game but before the constructor's body, so it gets its folder
  // before Start has packed the game.
  ResourceServer server{{.folder = game.server()}};
  std::map<std::string, std::vector<Values>> events;
};

TEST_F(DownloadsTest, ALoadFetchesItsBundleAndItsDependencies) {
  const auto &progress = Listen("PROGRESS", "Stone.mat"), &complete = Listen("COMPLETE", "Stone.mat");
  const std::string listBefore = InstalledList();
  const int64_t size = BundleOf("Stone.mat")->size + BundleOf("Shared_A/rock.png")->size;
  // The dependency stops partway through its body, which holds the group between its own share and
  // completion for the checks below.
  server.Misbehave(AddressOf("Shared_A/rock.png"), Fault::StallInBody);
  Load("Stone.mat");
  Load("sky.png");

  // With bundles of 100 and 300 bytes the own share would be 0.25. Progress beyond that, plus a
  // small margin for rounding, proves that part of the dependency is counted too.
  const float ownShare = static_cast<float>(BundleOf("Stone.mat")->size) / static_cast<float>(size);
  ASSERT_TRUE(RunUntil([&] { return !progress.empty() && progress.back()[1].AsFloat() > ownShare + 0.01F; }, 0));
  EXPECT_THAT(progress.back(), ElementsAre("Stone.mat", _, size));
  EXPECT_THAT(AssetManager::CheckPathNeedDown("Stone.mat"), FieldsAre(true, AllOf(Gt(ownShare), Lt(1)), size));
  // The second load is waiting behind the stalled group, so it needs a download but has neither
  // progress nor size yet.
  EXPECT_THAT(AssetManager::CheckPathNeedDown("sky.png"), FieldsAre(true, 0, 0));
  EXPECT_TRUE(DynamicDownManager::instance().lowSpeed);

  server.Behave();
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_TRUE(HasItsTexture(assets["Stone.mat"]));
  EXPECT_TRUE(assets["sky.png"].As<Texture>());
  // The group completes once, and the event carries the record of the dependency, the file that
  // was held back.
  EXPECT_THAT(complete, ElementsAre(ElementsAre("Stone.mat", BundleOf("Shared_A/rock.png"), false)));
  EXPECT_FALSE(DynamicDownManager::instance().lowSpeed);
  // Files fetched on demand are not entered in the installed list.
  EXPECT_EQ(InstalledList(), listBefore);

  Load("Wall.mat");
  ASSERT_TRUE(AwaitAnswers(3));
  // Both materials need this bundle, and the second load uses the one that is already there.
  EXPECT_EQ(RequestsFor("Shared_A/rock.png"), 1U);
}

TEST_F(DownloadsTest, BackgroundGroupsGoByTheirIndexAndMayBePromoted) {
  // The first background group hangs, so the groups behind it collect and can be ordered by index.
  server.Misbehave(AddressOf("sky.png"), Fault::Stall);
  // "Config/data.txt" is asked for at 998 and again at 0. The lower index decides its place, ahead
  // of 200 and 500, and both callbacks are answered.
  const std::pair<const char*, int> loads[] = {{"sky.png", 1},           {"Stone.mat", 500}, {"Shared_A/rock.png", 200},
                                               {"Config/data.txt", 998}, {"Wall.mat", 700},  {"Config/data.txt", 0}};
  for (const auto& [path, index] : loads) AssetManager::LoadAssetBackground(path, Note(), path, false, index);
  AssetManager::LoadAssetBackground("Config/data_jit.bytes", Note(), "big", false, 999);
  ASSERT_TRUE(AwaitAnswers(1));
  // This bundle already waits in the background at 700. Loading it normally brings it forward and
  // answers the old callback as well as the new one, hence two more answers.
  Load("Wall.mat");
  ASSERT_TRUE(AwaitAnswers(3));
  EXPECT_THAT(answered, ElementsAre("big", "Wall.mat", "Wall.mat")) << "the other queues are not held up";

  answered.clear();
  server.Behave();
  ASSERT_TRUE(AwaitAnswers(5));
  EXPECT_THAT(answered, ElementsAre("sky.png", "Config/data.txt", "Config/data.txt", "Shared_A/rock.png", "Stone.mat"));
}

TEST_F(DownloadsTest, AFrontGroupIsTriedTwiceAndABackgroundGroupOnce) {
  const auto &frontErrors = Listen("ERROR", "sky.png"), &backErrors = Listen("ERROR", "Config/data.txt");
  server.Misbehave(AddressOf("sky.png"), Fault::WrongBytes);
  server.Misbehave(AddressOf("Config/data.txt"), Fault::NotFound);
  // The fault lasts for one request, so the second attempt of this front group succeeds.
  server.Misbehave(AddressOf("Shared_A/rock.png"), Fault::ShortBody, 1);
  Load("sky.png");
  Load("Shared_A/rock.png");
  AssetManager::LoadAssetBackground("Config/data.txt", Note(), "background");
  ASSERT_TRUE(Await(frontErrors) && Await(backErrors) && AwaitAnswers(1));

  // A failed load sends its ERROR event but does not call its callback, so just the recovered
  // bundle is answered.
  EXPECT_THAT(answered, ElementsAre("Shared_A/rock.png"));
  EXPECT_EQ(MessageOf(frontErrors[0]), "动态资源下载失败：error:解压出现错误,name:Assets/ResourcesData/sky.png,url:" +
                                           server.url(AddressOf("sky.png")));
  EXPECT_THAT(MessageOf(backErrors[0]), HasSubstr("404"));
  EXPECT_EQ(RequestsFor("sky.png"), 2U);
  EXPECT_EQ(RequestsFor("Config/data.txt"), 1U);
  EXPECT_FALSE(BundleOf("sky.png")->isPersistentFile());
}

TEST_F(DownloadsTest, EachOfThreeAttemptsMayStallForTenSeconds) {
  Settings::Set("download.leastStall", "0");
  const ResourceServer reports({});
  Settings::Set("report.host", reports.url());
  // The manager is made anew after the host is set, so that it starts with this test's address.
  FreshWorld::Renew<BigDataManager>();
  const auto& errors = Listen("ERROR", "sky.png");
  server.Misbehave(AddressOf("sky.png"), Fault::Stall);
  Load("sky.png");
  for (size_t attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(WaitUntil([&] { return RequestsFor("sky.png") == attempt; }));
    // A frame of exactly ten seconds is not yet a time-out. The ordinary frame after it passes the
    // limit and ends the attempt, and after the third attempt the error event follows.
    RunFrames(1, 10);
    EXPECT_THAT(errors, IsEmpty());
    RunFrames();
  }
  ASSERT_THAT(errors, SizeIs(1)) << "a time-out is not retried";
  EXPECT_THAT(MessageOf(errors[0]), HasSubstr("error:下载超时,"));
  ASSERT_TRUE(WaitUntil([&] { return !reports.requests().empty(); }));
  EXPECT_THAT(reports.requests()[0].body,
              AllOf(HasSubstr("dataType=18"), HasSubstr("sky.png"), HasSubstr("overCount")));
}

TEST_F(DownloadsTest, ARestartDropsTheGroupsAndLeavesTheQueuesReady) {
  server.Misbehave(AddressOf("sky.png"), Fault::Stall);
  Load("sky.png");
  Load("Stone.mat");
  // From inside the request's own routine, which is the worst moment.
  EventManager& bus = EventManager::instance();
  // The handler tears down all loading while the download that sent the event is still in the
  // middle of its work.
  bus.AddHandler(
      "DYNAMIC_RES_DOWN_LOAD_PROGRESS_sky.png", [](auto&&...) { AssetManager::DestroyAll(); }, &ResManager::instance());
  RunFrames(2, 0);
  ASSERT_FALSE(AssetManager::GetManifest());
  // This has to come before "sky.png" is loaded again: if the handler above were still registered,
  // the new progress events would destroy everything once more.
  bus.Init();
  server.Behave();
  StartAssetLoading();
  EXPECT_FALSE(std::get<bool>(AssetManager::CheckPathNeedDown("Stone.mat")));

  AssetManager::LoadAsset("sky.png", Note(), "after the restart");
  ASSERT_TRUE(AwaitAnswers(1));
  // The callback given before the restart would have answered "sky.png". Only the new one may be
  // heard.
  EXPECT_THAT(answered, ElementsAre("after the restart"));
  EXPECT_EQ(RequestsFor("Stone.mat"), 0U);
}

TEST_F(DownloadsTest, TheQueueInstallsFileByFileWithTheManifestLast) {
  GameVersion& version = GameVersion::instance();
  // The line ending must not reach the address: the query checked below is plain "version=1.0.0".
  version.SetServerVersionTime("1.0.0\r\n");
  const Ref<ResVO> loose = version.GetCurNotABResVO(kLooseFile);
  DownQueuest queue;
  std::vector<bool> ends;
  std::vector<std::string> errors;
  // Init clears the queue for another batch, which lets the same files be downloaded again in the
  // later rounds.
  const auto start = [&](std::vector<Ref<ResVO>> records) {
    queue.Init();
    queue.OnStartDownAssets(
        server.url("/"), std::move(records),
        [&](const Ref<ResCompleteVO>& complete, const Ref<DownRequest>& request) {
          ends.push_back(complete->isEnd);
          // An empty batch reports its end without a request. Where there is one, its bytes have
          // been released and its digest is already in the installed list when completion is
          // reported.
          EXPECT_TRUE(!request ||
                      (request->model().empty() && InstalledList().find(request->resVO->md5) != std::string::npos));
        },
        {}, [&](DownRequest&, const RequestErorr& error) { errors.push_back(error.error()); });
  };

  start({});
  // The manifest is given first but must be requested last, so an interrupted installation does
  // not leave a new manifest without its files.
  start({version.GetStreamResVO("ABAsset"), BundleOf("Stone.mat"), loose});
  // Addresses that are in flight or waiting are not asked for twice.
  queue.DownAsset(server.url(AddressOf("Stone.mat")), BundleOf("Stone.mat"));
  queue.DownAsset(server.url("/" + loose->name), loose);
  ASSERT_TRUE(RunUntil([&] { return ends.size() == 4; }, 0));
  // The first true is the empty batch, reported at once. The batch of three then gives false,
  // false and true, with the two repeated requests adding nothing.
  EXPECT_THAT(ends, ElementsAre(true, false, false, true));
  EXPECT_THAT(Requested(), ElementsAre(AddressOf("Stone.mat"), "/" + loose->name, "/ABAsset/ABAsset_100000000"));
  EXPECT_EQ(server.requests()[1].query, "version=1.0.0");
  EXPECT_EQ(PersistentFileUtil::ReadFile(kLooseFile), "sound");
  // One that is done is reported again at once.
  queue.DownAsset(server.url(AddressOf("Stone.mat")), BundleOf("Stone.mat"));
  // There is no wait before this check, so the report is made within the call, and no fourth
  // request is sent.
  EXPECT_THAT(ends, ElementsAre(true, false, false, true, true));
  EXPECT_THAT(Requested(), SizeIs(3));

  for (const Fault fault : {Fault::WrongBytes, Fault::NoContent}) {
    server.Misbehave("/" + loose->name, fault);
    start({loose, BundleOf("Wall.mat")});
    // The count is captured when the condition is made, so each round waits for an error of its
    // own.
    ASSERT_TRUE(RunUntil([&, before = errors.size()] { return errors.size() > before; }, 0));
    EXPECT_FALSE(queue.isEnd());
  }
  EXPECT_THAT(errors, ElementsAre("MD5校验不一致", "ErrorNull"));
  // The failed file stops the batch, and the bundle waiting behind it is not requested.
  EXPECT_EQ(RequestsFor("Wall.mat"), 0U);
}

TEST_F(DownloadsTest, ScriptsThatCannotBeInstalledAskForARepair) {
  server.Misbehave(ResourceServer::kEveryPath, Fault::WrongBytes);
  DownQueuest queue;
  // The failure must not come through the error callback. It shows as the file "FixGame.txt"
  // instead.
  queue.OnStartDownAssets(server.url("/"), {BundleOf("LuaScript/x")}, {}, {}, [](auto&&...) { FAIL(); });
  EXPECT_TRUE(RunUntil([] { return PersistentFileUtil::IsExistFile("FixGame.txt"); }, 0));
}

TEST_F(DownloadsTest, AReCheckDropsWhatHasArrivedAndYieldsToAnotherComponent) {
  DownLoadResComponent component(DownLoadResComponent::DownLoadType::back);
  DownLoadResVOGroup group;
  group.AddDownLoadResVO(BundleOf("LuaScript/x"));
  group.AddDownLoadResVO(BundleOf("sky.png"));
  // A file at the installed path is enough for the re-check to drop the record, although its text
  // is no real bundle.
  PersistentFileUtil::WriteFile(BundleOf("LuaScript/x")->installedPath(), "arrived");
  for (const bool isTaken : {true, false}) {
    // When the callback claims the file for another component, the re-check answers false.
    // Otherwise it answers true and "sky.png" stays in the group.
    component.onCheckResExclude = [=](auto&&...) { return isTaken; };
    EXPECT_EQ(component.ReCheckDownLoadMap(group), !isTaken);
  }
  EXPECT_EQ(group.GetAllDownName(), "加载的状态：False,resName:Assets/ResourcesData/sky.png\n");
}

TEST_F(DownloadsTest, AtLowSpeedThePausesAreNoTimeOut) {
  // One byte more than bytebuff, so that a single portion of that size cannot hold the file.
  const Bytes content(DynamicDownManager::bytebuff + 1, 'x');
  Files::Write(game.server() + "/slow", content);
  const auto& done = Listen("COMPLETE", "slow");
  DynamicDownManager::instance().SetLowSpeed(true);
  AssetManager::DownLoadAsset(*ResVO::Of(GameVersionNotABVO{"slow", Md5::Of(content)}));
  ASSERT_TRUE(Await(done));
  // A pause taken for a time-out would have led to a second request.
  EXPECT_THAT(server.requests("/slow"), SizeIs(1));
}

TEST_F(DownloadsTest, APreDownloadMakesTheFileLoadable) {
  const Ref<ResVO> sky = BundleOf("sky.png"), loose = GameVersion::instance().GetCurNotABResVO(kLooseFile);
  const auto &skyDone = Listen("COMPLETE", sky->name), &looseDone = Listen("COMPLETE", kLooseFile);
  EXPECT_TRUE(AssetManager::LoadAssetSync("sky.png").isNone()) << "and the packaged path is now cached";
  // Three failed requests are still within one job: the fourth succeeds, so no second call is
  // needed to recover.
  server.Misbehave(AddressOf("sky.png"), Fault::ServerError, 3);
  AssetManager::DownLoadAsset(*sky);
  AssetManager::DownLoadAsset(*loose);
  ASSERT_TRUE(Await(looseDone));
  // The file has arrived by now, so this call reports completion at once, with true as the last
  // argument in place of false.
  AssetManager::DownLoadAsset(*sky);

  EXPECT_THAT(skyDone, ElementsAre(ElementsAre(sky->name, sky, false), ElementsAre(sky->name, sky, true)));
  EXPECT_TRUE(AssetManager::LoadAssetSync("sky.png").As<Texture>());
  EXPECT_TRUE(AssetManager::HasAssetsInNotAB(kLooseFile));
}

TEST_F(DownloadsTest, ADownloadUnderWaySlowsSteppedFrames) {
  const auto frameWaits = [] {
    // Taking the flag first discards what earlier frames left, so the result speaks for the one
    // frame run here.
    MainThread::TakeWaiting();
    RunFrames(1, 0);
    return MainThread::TakeWaiting();
  };
  // The pre-download and the ordinary load are both tried, since either must slow the frames.
  const std::pair<const char*, void (*)(const char*)> ways[] = {
      {"Config/data.txt", [](const char* path) { AssetManager::DownLoadAsset(*BundleOf(path)); }},
      {"sky.png", [](const char* path) { AssetManager::LoadAsset(path, {}, {}); }}};
  for (const auto& [path, start] : ways) {
    // Frames must be back to normal first, or the previous way's download could pass for this
    // one's.
    ASSERT_TRUE(WaitUntil([&] { return !frameWaits(); }));
    server.Misbehave(AddressOf(path), Fault::Stall);
    start(path);
    // Asked twice, because the wait has to hold frame after frame and not just once.
    EXPECT_TRUE(frameWaits() && frameWaits()) << path;
    server.Behave();
  }
  EXPECT_TRUE(WaitUntil([&] { return !frameWaits(); }));
}

struct Failure {
  const char* path;
  Fault fault;
  const char* reason;
  size_t requests;
};
// GoogleTest finds this by its name and argument types. Without it a failing case would be shown
// as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.reason; }

class PreDownloadFailureTest : public DownloadsTest, public WithParamInterface<Failure> {};
// Wrong bytes in the uncompressed "sky.png" are caught by the digest, and a bad length by the
// size, after four requests each. The compressed "Stone.mat" already fails while decoding, which
// is not retried.
INSTANTIATE_TEST_SUITE_P(Faults, PreDownloadFailureTest,
                         ValuesIn(std::vector<Failure>{{"sky.png", Fault::WrongBytes, "MD5校验不一致", 4},
                                                       {"sky.png", Fault::ShortBody, "文件大小下载不一致", 4},
                                                       {"sky.png", Fault::NoLength, "文件大小下载不一致", 4},
                                                       {"Stone.mat", Fault::WrongBytes, "解压出现错误", 1}}));

TEST_P(PreDownloadFailureTest, IsReportedAndInstallsNothing) {
  const auto [path, fault, reason, requests] = GetParam();
  const auto& errors = Listen("ERROR", BundleOf(path)->name);
  server.Misbehave(AddressOf(path), fault);
  AssetManager::DownLoadAsset(*BundleOf(path));
  ASSERT_TRUE(Await(errors));
  EXPECT_THAT(MessageOf(errors[0]), StartsWith(std::string("动态资源下载失败：error:") + reason));
  EXPECT_EQ(RequestsFor(path), requests);
  EXPECT_FALSE(BundleOf(path)->isPersistentFile());
}

TEST_F(DownloadsTest, StoppedAndRemovedJobsAreNeverHeardOf) {
  const auto& done = Listen("COMPLETE", BundleOf("Wall.mat")->name);
  server.Misbehave(AddressOf("sky.png"), Fault::StallInBody);
  AssetManager::DownLoadAsset(*BundleOf("sky.png"));
  AssetManager::DownLoadAsset(*BundleOf("Config/data.txt"));
  // The stop has to come while one job is partway through its body and the other still waits, so
  // that both cases are covered.
  ASSERT_TRUE(WaitUntil([&] { return RequestsFor("sky.png") > 0; }));
  DynamicDownManager::instance().StopThread();
  server.Behave();

  // The removal comes before the job is added and still cancels it.
  DynamicDownManager::instance().RemoveData(BundleOf("Stone.mat"));
  AssetManager::DownLoadAsset(*BundleOf("Stone.mat"));
  AssetManager::DownLoadAsset(*BundleOf("Wall.mat"));
  // This job was queued after the removed one, so its completion shows that the removed one's turn
  // has passed.
  ASSERT_TRUE(Await(done));
  EXPECT_EQ(RequestsFor("Config/data.txt") + RequestsFor("Stone.mat"), 0U);
  EXPECT_FALSE(BundleOf("sky.png")->isPersistentFile());
}

TEST(DownloadRecordsTest, AGroupWeighsItsFilesBySize) {
  // With 100 of 400 bytes done the progress is 0.25. Files of size 0 count equally, so one of two
  // gives 0.5. Two sizes of 2 << 29 add up to 2,147,483,648, one more than a 32-bit int can hold,
  // so the total must be 64 bits wide.
  for (const auto& [first, second, progress] : {std::tuple{100, 300, 0.25F}, {0, 0, 0.5F}, {2 << 29, 2 << 29, 0.5F}}) {
    DownLoadResVOGroup group;
    group.AddDownLoadResVO(ResVO::Of(GameVersionNotABVO{"a", "", first}));
    group.progressMap["a"] = 1;
    EXPECT_EQ(group.curProgress(), 1);
    group.AddDownLoadResVO(ResVO::Of(GameVersionNotABVO{"b", "", second}));
    EXPECT_EQ(group.curProgress(), progress);
    EXPECT_EQ(group.totalSize(), int64_t{first} + second);
  }
}

TEST(DownloadRecordsTest, FailuresAreCountedAcrossRuns) {
  LocalData::instance().InitData();
  // Each call gives the count from before it: 0, 1, 2.
  for (int count = 0; count < 3; ++count) EXPECT_EQ(RequestErorr::SetOverTimeCount(), count);
}

class WriteWorkerTest : public LoadingFixture {
 protected:
  WriteWorkerTest() { Start(R"("unarchived": ["Assets"])"); }

  FileCallback Outcome(std::string outcome) {
    return [this, outcome](const std::string& file, const Ref<ResVO>&) { answered.push_back(outcome + " " + file); };
  }
  /// Queues the bytes as the download of a compressed bundle whose content is "content".
  void Queue(const std::string& name, Bytes bytes, bool isDynamicRes = false) {
    // The digest is that of "content" whatever the bytes are, so a block with other content
    // decodes well but fails the check.
    const auto record = ResVO::Of(GameVersionABVO{"path of " + name, name, "h", Md5::Of("content")});
    Worker::instance().AddDecompressFile(std::move(bytes), *record, true, Outcome("ok"), Outcome("failed"), false,
                                         isDynamicRes);
  }

  const Bytes block = LZCompresser::CompressForByte("content");
};

TEST_F(WriteWorkerTest, OnlyASoundFileIsWrittenAndListed) {
  // A folder that is not empty takes the place of the file "blocked", so writing that file must
  // fail.
  Files::MakeFolder(Roots::persistent + "/ABAsset/blocked/x");
  Queue("other", LZCompresser::CompressForByte("other content"));
  // The first byte announces three literals and one follows, so decoding fails before any digest
  // is compared.
  Queue("garbled", "0a");
  Queue("blocked", block);
  Queue("onDemand", block, true);
  Queue("sound", block);
  ASSERT_TRUE(AwaitAnswers(5));

  // The answers keep the order of the queue, and a failure does not stop the jobs after it.
  EXPECT_THAT(answered, ElementsAre("failed other", "failed garbled", "failed blocked", "ok onDemand", "ok sound"));
  EXPECT_THAT(Files::ListFiles(Roots::persistent + "/ABAsset"),
              ElementsAre("Version.txt", "Version.txt.writing", "onDemand", "sound"));
  EXPECT_EQ(PersistentFileUtil::ReadFile("ABAsset/sound"), "content");
  // The pattern finds an entry whose name does not begin with "s". The on-demand file is on disk
  // but must not be listed, nor may the three failed ones.
  EXPECT_THAT(InstalledList(), AllOf(HasSubstr("path of sound"), Not(ContainsRegex("path of [^s]"))));
  for (const char* warning :
       {"写入文件md5异常:other,", "DecompressionAndWriteFileUtil:", "写入文件异常 出现了错误 blocked"}) {
    EXPECT_EQ(log.Count(warning), 1) << warning;
  }
}

TEST_F(WriteWorkerTest, LooseDownloadsAreNeverDecodedAndBuiltInBuildsCheckNoDigest) {
  Settings::Set("isResources", "true");
  const auto loose = ResVO::Of(GameVersionNotABVO{"CustomDatas/raw.txt", Md5::Of("raw")});
  // The record claims to be compressed, but "raw" is no LZ4 block, so decoding it would fail.
  loose->isZip = true;
  // Not in the download folder, which the on-demand downloader empties when it is first made.
  const std::string fetched = Roots::persistent + "/fetched/raw.txt";
  Files::Write(fetched, "raw");
  Worker::instance().CopyDecompressFile(fetched, *loose, false, true, Outcome("ok"), Outcome("failed"));
  // The content does not match the record's digest and is still installed, because "isResources"
  // turns that check off.
  Queue("unchecked", LZCompresser::CompressForByte("other content"));
  ASSERT_TRUE(AwaitAnswers(2));

  EXPECT_THAT(answered, ElementsAre("ok CustomDatas/raw.txt", "ok unchecked"));
  EXPECT_EQ(PersistentFileUtil::ReadFile("CustomDatas/raw.txt"), "raw");
  EXPECT_EQ(PersistentFileUtil::ReadFile("ABAsset/unchecked"), "other content");
}

TEST_F(WriteWorkerTest, PackagedFilesAreReadOneAfterAnother) {
  const auto absent = ResVO::Of(GameVersionNotABVO{"absent"});
  const Ref<ResVO> loose = GameVersion::instance().GetCurNotABResVO(kLooseFile), sky = BundleOf("sky.png");
  for (const Ref<ResVO>& record : {absent, loose, sky}) {
    Worker::instance().AddDecompressFile(*record, true, Outcome("ok"), Outcome("failed"));
  }
  ASSERT_TRUE(AwaitAnswers(3));
  // The missing file fails without holding up the next. A bundle is reported and stored by its
  // guidName but listed under its name.
  EXPECT_THAT(answered, ElementsAre("failed absent", "ok " + loose->name, "ok " + sky->guidName));
  EXPECT_THAT(log.text(), HasSubstr("StreamingAsset不存在，文件地址：absent  资源路径：absent"));
  EXPECT_EQ(PersistentFileUtil::ReadFile(kLooseFile), "sound");
  EXPECT_THAT(InstalledList(), AllOf(HasSubstr(kLooseFile), HasSubstr(sky->name)));
}

TEST_F(WriteWorkerTest, DrainingFinishesTextsAndRecords) {
  Worker::instance().AddVersionSave("first");
  Worker::instance().AddVersionSave("second");
  Worker::Drain();
  // Both texts go to the same file, and the later one stands after the drain.
  EXPECT_EQ(InstalledList(), "second");

  const auto record = ResVO::Of(GameVersionABVO{"entered", "g"});
  // With both flags set, the drained record is found in the file on disk as well as in
  // GameVersion.
  record->writeVersionNow = record->isUpdateCurVersioConfig = true;
  Worker::instance().AddResVOAndWriteFile(*record);
  Worker::Drain();
  EXPECT_THAT(InstalledList(), HasSubstr("entered"));
  EXPECT_TRUE(GameVersion::instance().GetCurResVO("entered"));
}

TEST_F(WriteWorkerTest, NothingQueuedBeforeASetUpLandsAfterIt) {
  for (int i = 0; i < 20; ++i) Queue("stale" + std::to_string(i), block);
  GameVersion::instance().InitGameVersionConfig();
  // All twenty jobs still answer, with success or failure left open, but none may leave a file or
  // an entry behind.
  ASSERT_TRUE(AwaitAnswers(20));
  EXPECT_THAT(Files::ListFiles(Roots::persistent + "/ABAsset"), ElementsAre("Version.txt"));
  EXPECT_THAT(InstalledList(), Not(HasSubstr("stale")));
}

TEST_F(WriteWorkerTest, ItRetiresAfterFiveIdleMinutesAndComesBackForScripts) {
  Worker::CreatUtilObj();
  // 299 seconds are within the five minutes; two more make 301 and pass the limit.
  RunFrames(1, 299);
  EXPECT_TRUE(SceneObject::Find("ResCompress"));
  RunFrames(1, 2);
  EXPECT_FALSE(SceneObject::Find("ResCompress"));

  Script script;
  // The script reaches the worker after it has retired, so asking for its instance must bring it
  // back. Leaving out a callback is allowed. "outside" gets Lua's error function, which would
  // raise an error if that file were reported as written.
  script.Run(R"(
    local worker = GameFrameWork.DecompressionAndWriteFileUtil.instance
    worker:AddCustomDecompressFile("a", "", "one", nil)
    worker:AddCustomDecompressFile("b", "..", "outside", error)
    worker:AddDecompressFile("VersionTime", "two", nil, false, nil)
    worker:AddCustomDecompressFile("c", "New/Folder", "three", function(name) done = name end)
  )");
  // "three" is queued last, so its callback means that the jobs before it are finished.
  ASSERT_TRUE(RunUntil([&] { return script.Run("return done") == "three"; }));
  EXPECT_EQ(PersistentFileUtil::ReadFile("ABAsset/one"), "a");
  EXPECT_EQ(PersistentFileUtil::ReadFile("ABAsset/two"), "1.0.0");
  EXPECT_EQ(PersistentFileUtil::ReadFile("New/Folder/three"), "c");
  EXPECT_THAT(log.text(), HasSubstr("写入文件异常 出现了错误 outside"));
}

}  // namespace
}  // namespace motte::test
