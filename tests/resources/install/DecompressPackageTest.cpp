/*
 * Runs the install of packaged bundles from start to finish: compressed parts are copied out of
 * the package, decoded, split into bundles and recorded in the version files. The fixture packs
 * six blobs into a chosen number of parts, can spoil the package table or the copies, and starts a
 * DecompressPackage component whose outcome shows as a completion count or an alert. Open has to
 * come before an install that needs an archive, since it builds the package and sets up the paths
 * and versions. A local report server collects the beacons, so tests can check what was sent and
 * in which order. The last two tests use the table and the copy helper directly.
 */
#include <fmt/format.h>

#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/device/Device.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/FrameLoop.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "platform/PlatformManager.h"
#include "resources/install/DecompressPackage.h"
#include "resources/install/PackageDecompress.h"
#include "resources/install/StreamingAssetsCopyUtil.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/update/ResUpdate.h"
#include "resources/versions/GameVersion.h"
#include "servers/ResourceServer.h"
#include "support/FreshWorld.h"
#include "support/GameFolder.h"
#include "support/Noise.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/LayerManager.h"

namespace motte::test {
namespace {

using Part = DecompressPackageBigInfo;
using Bundles = std::vector<DecompressPackageFileInfo>;
using Parts = std::vector<Part>;

constexpr int64_t kMegabyte = 1 << 20;

class DecompressPackageTest : public Test {
 protected:
  DecompressPackageTest() {
    for (unsigned i = 0; i < 6; ++i) game.Write(fmt::format("ResourcesData/Blobs/{}.bytes", i), Noise(20'000, i));
    Settings::Set("report.host", reports.url());
    Settings::Set("http.timeout", "600");
    // The sender reads its server when it is made, as on its first use in a process.
    FreshWorld::Renew<BigDataManager>();
    UITree::AddChild(ui.root->sceneObject(), "Layer_TIPS");
    LayerManager::instance().init();
  }

  // Packs the blobs into partCount parts and then initializes the platform, the paths and the
  // version list in that order. The optional callback changes the table after packing, so the
  // parts themselves stay as built and disagree with their rows.
  void Open(int partCount, const std::function<void(Bundles&, Parts&)>& spoilTable = {}) {
    game.config = fmt::format(R"("archiveParts": {})", partCount);
    game.PackAndOpen();
    if (spoilTable) RewriteTable(spoilTable);
    PlatformManager::instance().InitPlatformInfo();
    PlatformManager::instance().Init();
    StreamingFileUtil::InitStreamPath();
    PersistentFileUtil::InitPersistentPath();
    GameVersion::instance().InitGameVersionConfig();
  }

  // Reads the table file into a manager of its own, lets the callback edit the rows, and writes
  // them back. Since it starts from what is on disk, a second call can undo the change of an
  // earlier one.
  void RewriteTable(const std::function<void(Bundles&, Parts&)>& spoil) const {
    DecompressPackageFileManager table;
    table.InitFileInfo();
    Bundles bundles;
    Parts parts;
    for (const auto& [path, row] : table.data()) bundles.push_back(row);
    for (const auto& [name, row] : table.bigFileData()) parts.push_back(row);
    spoil(bundles, parts);
    Files::Write(game.app() + "/resources/PackageFileInfo.txt",
                 DecompressPackageFileManager::TableText(bundles, parts));
  }

  // Makes a new component each time and points installer at it. The callback may run before
  // DoDecompress returns, so completions can already be higher when Start ends.
  void Start() {
    installer = SceneObject::Create("DecompressPackage")->AddComponent<DecompressPackage>();
    installer->DoDecompress([this] { ++completions; });
  }
  /// Until the extraction has completed or shows its alert.
  void Run() {
    // Taken before Start, because an install with nothing to do completes inside it. An alert ends
    // the wait as well, so callers still have to check which of the two happened.
    const int before = completions;
    Start();
    ASSERT_TRUE(RunUntil([&] { return completions > before || alert(); }));
  }

  /// Spoils the first `count` copies, whichever parts they are of. The others are made for real.
  void FailCopies(int count, std::string error) {
    // Replaces the platform's copy method and answers as it would, with a message holding the file
    // name and an error text. With an empty error, a failed copy can be told only by the 5 bytes
    // of "short" in the target. A count of 0 spoils nothing and just counts the copies.
    Device::FindClass(Device::kAppClass)
        ->Define("WriteFileByFileStream", [=, this](const std::string& name, const std::string& target) {
          const bool fails = ++copies <= count;
          fails ? Files::Write(target, "short") : Files::Copy(StreamingFileUtil::folder() + "/" + name, target);
          Device::SendMessage(Device::kBridgeObject, "CustomEvent",
                              fmt::format(R"(WriteFileByFileStream_{{"fileName":"{}","errorMessage":"{}"}})", name,
                                          fails ? error : ""));
        });
  }

  /// The bodies of the beacons sent so far.
  std::vector<std::string> Beacons() const {
    // Sends a marker beacon and waits until it is the last request received, so that the earlier
    // ones have arrived. The marker stays in the result, which is why the expected lists end in a
    // wildcard.
    DecompressPackage::UpLoadInfo("theLast", 0, "17");
    EXPECT_TRUE(WaitUntil(
        [&] { return !reports.requests().empty() && Text::Contains(reports.requests().back().body, "theLast"); }));
    std::vector<std::string> bodies;
    for (const auto& request : reports.requests()) bodies.push_back(request.body);
    return bodies;
  }

  static Handle<GameAlert> alert() {
    const auto alerts = SceneObject::FindComponents<GameAlert>();
    return alerts.empty() ? nullptr : alerts.front();
  }
  static std::string TextOf(std::string_view key) { return DecompressPackage::GetLanguageText(key); }
  static std::string Installed(std::string_view name) { return fmt::format("{}/ABAsset/{}", Roots::persistent, name); }
  // The prefix covers both the compressed parts, ABAsset.pkglzma_N, and the decoded ones,
  // ABAsset.pkg_N.
  static std::vector<std::string> Leftovers() {
    std::vector<std::string> files = Files::ListFiles(Roots::persistent);
    std::erase_if(files, [](const std::string& name) { return !name.starts_with("ABAsset.pkg"); });
    return files;
  }

  // Needs an open alert, as its text is read without a check, and a test in which no install has
  // completed before. A missing VersionTime.txt shows that the failed install was not recorded as
  // finished.
  void ExpectFailure(DecompressPackage::State state, const std::string& text) const {
    EXPECT_EQ(installer->state(), state);
    EXPECT_EQ(alert()->TxtContent->text(), text);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Files::IsFile(Installed("VersionTime.txt")));
  }

  // Declared first, so it is destroyed after the other members and is still there while they are
  // torn down.
  standin::ResourceServer reports{{}};
  GameFolder game;
  UIScene ui;
  LogCapture log;
  Handle<DecompressPackage> installer;
  int completions = 0, copies = 0;
};

TEST_F(DecompressPackageTest, InstallsEveryBundleAndTheRecordsThatVouchForThem) {
  Open(5);
  // No part of this package has the number 99, so the check of the leftovers shows that files of
  // other packages are removed too.
  Files::Write(Roots::persistent + "/ABAsset.pkg_99", "left by an earlier package");
  Start();
  bool replacedRan = false;
  // The second call replaces the callback of the first while the work goes on, so completions
  // stays at 0.
  installer->DoDecompress([&] { replacedRan = true; });
  ASSERT_TRUE(RunUntil([&] { return replacedRan; }));
  EXPECT_EQ(completions, 0);
  // The component is gone by the time its callback has been seen.
  EXPECT_FALSE(installer);

  GameVersion& versions = GameVersion::instance();
  const auto& table = DecompressPackageFileManager::instance().data();
  ASSERT_EQ(table.size(), 6U);
  const std::string record = Files::Read(Installed("PackageVersion.txt"));
  EXPECT_THAT(record, StartsWith("\xEF\xBB\xBF{\"data\":[{"));
  for (const auto& [path, row] : table) {
    const Ref<ResVO> bundle = versions.GetCurResVO(path);
    EXPECT_TRUE(PersistentFileUtil::HasMD5(Installed(bundle->guidName), bundle->md5)) << path;
    // The row carries only the path and the guid name; hash, MD5 and size stay empty. The MD5 that
    // vouches for the bundle file comes from the version list.
    EXPECT_THAT(record, HasSubstr(fmt::format(
                            R"({{"pathName":"{}","guidName":"{}","abHash":"","md5":"","size":0,"dynamic":false}})",
                            path, bundle->guidName)));
  }
  const std::string list = "\xEF\xBB\xBF" + Files::Read(game.app() + "/resources/Version.txt");
  EXPECT_EQ(Files::Read(Installed("Version.txt")), list);
  // The literal is split because the digit 1 after \xBF would be read as part of the hex escape.
  EXPECT_EQ(Files::Read(Installed("VersionTime.txt")),
            "\xEF\xBB\xBF"
            "1.0.0");
  EXPECT_THAT(Leftovers(), IsEmpty());
  // Saving the list again from memory must give the same bytes, byte order mark included.
  ResUpdate::instance().SaveVersionFile(true);
  EXPECT_EQ(Files::Read(Installed("Version.txt")), list);
  EXPECT_THAT(Beacons(),
              ElementsAre(AllOf(HasSubstr("dataType=1&"), HasSubstr("cpuCount"), Not(HasSubstr("lowSDCardUse"))),
                          HasSubstr(R"(dataType=10&info={"DecompressStart")"),
                          HasSubstr(R"(dataType=11&info={"DecompressFinish")"), _));
}

TEST_F(DecompressPackageTest, RunsAgainOnlyWhenTheRecordDoesNotListEveryBundle) {
  Open(2);
  Run();
  const std::string whole = PersistentFileUtil::ReadFile("ABAsset/PackageVersion.txt");
  Start();
  // No wait is needed: with a whole record the second start completes before it returns.
  EXPECT_EQ(completions, 2);

  // withNull is copied before the row is removed, so it lists all six bundles plus one empty row,
  // and even that calls for a new install.
  PackageDecompress shorter = PackageDecompress::FromJson(whole), withNull = shorter;
  shorter.data.pop_back();
  withNull.data.emplace_back();
  // The short record comes last and so stays on disk for the Run below, which has to bring it back
  // to six rows.
  for (const std::string& record : {withNull.ToJson(), std::string("{damaged"), std::string(), shorter.ToJson()}) {
    Files::Write(Installed("PackageVersion.txt"), record);
    EXPECT_TRUE(installer->GetNeedDecompressPackage(DecompressPackageFileManager::instance().data())) << record;
  }
  EXPECT_GT(log.Count("InitPackageVersion.ConvertResVO()"), 0);
  EXPECT_GT(log.Count("InitPackageVersion.JsonUtility()"), 0);
  Run();
  EXPECT_THAT(PackageDecompress::FromJson(PersistentFileUtil::ReadFile("ABAsset/PackageVersion.txt")).data, SizeIs(6));
}

TEST_F(DecompressPackageTest, CompletesAtOnceWithoutAnArchive) {
  // Open has not run yet, so there is no archive to install. The second case has one, but the
  // isResources setting skips it.
  Start();
  EXPECT_EQ(completions, 1);
  Open(1);
  Settings::Set("isResources", "true");
  Start();
  EXPECT_EQ(completions, 2);
}

TEST_F(DecompressPackageTest, TheLoadingWindowSeesBothStages) {
  // Exactly 250 MB is the least space that still lets the install run; one byte less ends in the
  // alert of a later test.
  Settings::Set("device.freeSpace", std::to_string(250 * kMegabyte));
  Open(3);
  std::vector<std::string> tips, steps;
  std::vector<float> decoded;
  EventManager::instance().AddHandler(
      GameEventType::UPDATE_GAME_START_PROGRESS_TIPS,
      [&](const Value&, std::string_view, const Values& args) { tips.push_back(args[0].AsText()); });
  EventManager::instance().AddHandler(
      GameEventType::UPDATE_GAME_START_PROGRESS, [&](const Value&, std::string_view, const Values& args) {
        // Stage 7 with a false flag is the running decode figure, whose number of events depends
        // on timing. It is kept apart so that the remaining steps can be compared exactly.
        if (args[0] == 7 && args[3] == false) return decoded.push_back(args[1].AsFloat());
        steps.push_back(
            fmt::format("{} {} {} {}", args[0].AsInt32(), args[1].AsFloat(), args[2].AsFloat(), args[3].AsBool()));
      });
  Run();

  ASSERT_THAT(steps, SizeIs(Ge(3)));
  ASSERT_THAT(tips, SizeIs(Ge(3)));
  ASSERT_THAT(decoded, Not(IsEmpty()));
  EXPECT_EQ(steps.front(), "6 0 1 false");
  EXPECT_THAT(std::span(steps).last(3), ElementsAre("6 1 1 false", "7 0 1 true", "7 0.01 1 true"));
  EXPECT_TRUE(std::ranges::is_sorted(decoded));
  // The figure starts at 0.01 rather than 0, so it may end slightly above 1.
  EXPECT_THAT(decoded, Each(AllOf(Ge(0.01F), Le(1.011F))));
  // The last figure seen need not be 1, as the decoding may finish between two reports.
  EXPECT_GT(decoded.back(), 0.67F);
  const std::string slowly = TextOf("loading2") + "," + TextOf("loading12");
  EXPECT_EQ(tips.front(), TextOf("loading1") + "0");
  EXPECT_THAT(std::span(tips).last(3), ElementsAre(slowly, slowly, " "));
}

// Both limits belong to the higher step: 600 MB gives 2 threads and 900 MB gives 4, while one byte
// less stays on the step below. With a single processor, 900 MB gives 2 instead of 4.
TEST(DecompressPackageThreadsTest, TheFreeSpaceAndTheProcessorsDecide) {
  EXPECT_EQ(DecompressPackage::ThreadCountFor(600 * kMegabyte - 1, 8), 1);
  EXPECT_EQ(DecompressPackage::ThreadCountFor(600 * kMegabyte, 8), 2);
  EXPECT_EQ(DecompressPackage::ThreadCountFor(900 * kMegabyte - 1, 8), 2);
  EXPECT_EQ(DecompressPackage::ThreadCountFor(900 * kMegabyte, 8), 4);
  EXPECT_EQ(DecompressPackage::ThreadCountFor(900 * kMegabyte, 1), 2);
}

TEST_F(DecompressPackageTest, TooLittleSpaceCopiesNothingAndTheButtonQuits) {
  Settings::Set("device.freeSpace", std::to_string(250 * kMegabyte - 1));
  Open(1);
  // Spoils nothing; it is here so that copies would count any attempt.
  FailCopies(0, "");
  Run();
  RunSeconds(1);
  ExpectFailure(DecompressPackage::STATE_COPY_STREAMING_BEGIN, Text::Replace(TextOf("loading4"), "[&0&]", "250MB"));
  EXPECT_EQ(copies, 0);
  // The beacon carries the free space in bytes: 250 * 1048576 - 1 = 262143999.
  EXPECT_THAT(Beacons(), ElementsAre(HasSubstr("lowSDCardUse"), HasSubstr(R"("unenough":262143999)"), _));

  // Only the alert's own button quits; a click reported under another name does nothing.
  DecompressPackage::ClickAlertBtn("another");
  EXPECT_FALSE(FrameLoop::isQuitting());
  UIEventListener::Get(alert()->Btn->sceneObject()).onClick(alert()->Btn->sceneObject());
  EXPECT_TRUE(FrameLoop::isQuitting());
}

TEST_F(DecompressPackageTest, FailedCopiesAreRepeatedUpToTheLimit) {
  Open(3);
  // Eight spoiled copies and one good copy for each of the three parts make 11. The error text is
  // empty, so each retry comes from the wrong length, 5 bytes, which the log line names.
  FailCopies(8, "");
  Run();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(copies, 11);
  EXPECT_EQ(log.Count("次重试 目标的length是：5,"), 8);
}

TEST_F(DecompressPackageTest, AFullDiskEndsTheCopiesAndIsReportedOnce) {
  Open(3);
  FailCopies(9, "Disk full");
  Run();
  // Leaves a few more frames in which a second alert or beacon could appear, before both are
  // counted.
  RunFrames(5);
  ExpectFailure(DecompressPackage::STATE_COPY_STREAMING_ERROR, TextOf("loading6") + TextOf("loading13"));
  EXPECT_THAT(SceneObject::FindComponents<GameAlert>(), SizeIs(1));
  EXPECT_EQ(log.Count("StreamingCopy"), 0);
  EXPECT_THAT(Beacons(), Contains(HasSubstr("disFull")).Times(1));
}

TEST_F(DecompressPackageTest, APartOfTheWrongLengthIsRetriedAndThenGivenUp) {
  // The row now asks for one byte more than the part decodes to, so each attempt gives the same
  // mismatch until the retries run out. The compressed part is kept after the failure.
  Open(1, [](Bundles&, Parts& parts) { std::ranges::find(parts, "ABAsset.pkg_0", &Part::fileName)->length += 1; });
  Run();
  ExpectFailure(DecompressPackage::STATE_LZMA_ERROR, TextOf("loading7"));
  EXPECT_EQ(log.Count("ABAsset.pkg_0解压之后结果错误 长度 比对不一致 进行尝试 第: 4次重试"), 1);
  EXPECT_THAT(Leftovers(), Contains("ABAsset.pkglzma_0"));
}

TEST_F(DecompressPackageTest, AnUnlistedBundleFailsTheSplitAfterThoseBeforeIt) {
  // The second row gets a name that the version list lacks. The bundle before it is already
  // written when the split fails, so exactly one bundle file is found.
  Open(1, [](Bundles& bundles, Parts&) { bundles[1].fileName = "Stranger"; });
  Run();
  ExpectFailure(DecompressPackage::STATE_DECOMPRESS_ERROR, TextOf("loading8"));
  EXPECT_EQ(log.Count("DecompressOneFile:The version list has no bundle Stranger"), 1);
  EXPECT_EQ(log.Count("Blobs/2.bytes,读取对应的头信息文件错误"), 1);
  EXPECT_THAT(Files::ListFiles(Installed("")), Contains(EndsWith(".assetbundles")).Times(1));
}

TEST_F(DecompressPackageTest, ABundleThatOverrunsItsPartFailsTheSplit) {
  // With a single part, the last bundle now ends one byte past the end of that part.
  Open(1, [](Bundles& bundles, Parts&) { bundles.back().length += 1; });
  Run();
  ExpectFailure(DecompressPackage::STATE_DECOMPRESS_ERROR, TextOf("loading8"));
  EXPECT_EQ(log.Count("length not Fit"), 1);
}

TEST_F(DecompressPackageTest, ABundleFileThatCannotBeMadeIsTriedElevenTimes) {
  Open(1);
  const std::string& path = DecompressPackageFileManager::instance().data().begin()->first;
  // A folder under the name of the temporary file keeps that file from being created, however
  // often it is tried.
  Files::MakeFolder(Installed(GameVersion::instance().GetStreamResVO(path)->guidName + ".writing"));
  Run();
  ExpectFailure(DecompressPackage::STATE_DECOMPRESS_ERROR, TextOf("loading8"));
  EXPECT_EQ(log.Count("创建失败的次数过多 11,"), 1);
  EXPECT_EQ(log.Count("    ---end"), 11);
}

TEST_F(DecompressPackageTest, NoVersionTimeIsLeftBesideAListThatCouldNotBeWritten) {
  Open(1);
  // An older time file is already there, so the failure check passes only if the install removes
  // it, not merely if it writes no new one.
  Files::Write(Installed("VersionTime.txt"), "1.0.5");
  Files::MakeFolder(Installed("Version.txt.writing"));
  Run();
  ExpectFailure(DecompressPackage::STATE_DECOMPRESS_ERROR, TextOf("loading8"));
}

TEST_F(DecompressPackageTest, WorkersEndWithTheComponentAndTheNextOneStartsOver) {
  // The wrong length keeps part 0 failing, so work is still going on when the component is
  // destroyed.
  Open(4, [](Bundles&, Parts& parts) { std::ranges::find(parts, "ABAsset.pkg_0", &Part::fileName)->length += 1; });
  Start();
  ASSERT_TRUE(RunUntil([&] { return installer->state() == DecompressPackage::STATE_LZMA_BEGIN; }));
  installer->DestroyNow();
  // Linux lists the threads of the process here, and the workers are found by their name, install.
  // A thread that ends between the two checks has no name left to read, which also counts as
  // ended.
  for (const std::string& task : Files::ListFolders("/proc/self/task")) {
    EXPECT_TRUE(WaitUntil([&] {
      return !Files::IsFolder("/proc/self/task/" + task) ||
             Files::ReadIfPresent("/proc/self/task/" + task + "/comm") != "install\n";
    }));
  }

  // Takes back the extra byte, so the second install can succeed.
  RewriteTable([](Bundles&, Parts& parts) { std::ranges::find(parts, "ABAsset.pkg_0", &Part::fileName)->length -= 1; });
  ASSERT_TRUE(DecompressPackageFileManager::instance().EdiotCheckStremaingAsset(StreamingFileUtil::folder()));
  Start();
  // A late result that names a real part of this package. It must neither be logged as an error
  // nor disturb the run, which still completes and leaves no parts behind.
  StreamingAssetsCopyUtil::queue().Push(R"({"fileName":"ABAsset.pkglzma_3","errorMessage":"of the run before"})");
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
  EXPECT_EQ(log.Count("of the run before"), 0);
  EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(DecompressPackageTest, ErrorsLeaveTenToAFrame) {
  Open(1);
  installer = SceneObject::Create()->AddComponent<DecompressPackage>();
  // Eleven messages are one more than a frame sends: e0 to e9 go out joined in one beacon, and e10
  // has to wait for the next frame.
  for (int i = 0; i < 11; ++i) installer->UpLoadErrorMessage(fmt::format("e{}", i));
  RunFrames(1);
  EXPECT_EQ(log.Count("e10"), 0);
  RunFrames(1);
  EXPECT_THAT(Beacons(), ElementsAre(AllOf(HasSubstr("version:1.0.0,ERROR:e0\\ne1"), HasSubstr("e9\\n\"")),
                                     HasSubstr("ERROR:e10"), _));
}

TEST_F(DecompressPackageTest, TheTableAnswersByKindAndChecksAFolderOfParts) {
  // After the swap the third bundle has the lowest start index, so finding 2.bytes in front shows
  // that the rows of a part are ordered by position and not by path.
  Open(2, [](Bundles& bundles, Parts&) { std::swap(bundles[0].startIndex, bundles[2].startIndex); });
  DecompressPackageFileManager& table = DecompressPackageFileManager::instance();
  const auto named = [](const char* name) { return Field(&Part::fileName, name); };
  EXPECT_THAT(table.GetPackageStreamingList(),
              UnorderedElementsAre(named("ABAsset.pkglzma_0"), named("ABAsset.pkglzma_1")));
  EXPECT_THAT(table.GetPackageRecompressList(), UnorderedElementsAre(named("ABAsset.pkg_0"), named("ABAsset.pkg_1")));
  EXPECT_THAT(table.GetPackageRecompressInfos(1), Pointee(named("ABAsset.pkg_1")));
  // Parts are numbered from 0, so a package of two has no number 2 and the answer is null.
  EXPECT_EQ(table.GetPackageRecompressInfos(2), nullptr);
  EXPECT_THAT(table.GetFileInfoByParentFile("ABAsset.pkg_0").front().fileName, EndsWith("2.bytes"));
  // Part names are matched with regard to case.
  EXPECT_THAT(table.GetFileInfoByParentFile("abasset.pkg_0"), IsEmpty());

  const std::string folder = StreamingFileUtil::folder();
  EXPECT_TRUE(table.EdiotCheckStremaingAsset(folder));
  Files::Write(folder + "/ABAsset.pkglzma_1", "changed");
  EXPECT_FALSE(table.EdiotCheckStremaingAsset(folder));
  // The persistent folder holds no parts here, so the check fails for missing files rather than
  // for a wrong MD5.
  EXPECT_FALSE(table.EdiotCheckStremaingAsset(Roots::persistent));
  EXPECT_EQ(log.Count("md5不一致"), 1);
  EXPECT_EQ(log.Count("有不存在的资源"), 1);
}

TEST(StreamingAssetsCopyUtilTest, EveryCopyEndsInOneQueuedResult) {
  using Copier = StreamingAssetsCopyUtil;
  // A name that was never copied gives -1, which sets it apart from a copy standing at 0.
  EXPECT_EQ(Copier::GetCopyFileProgress("a"), -1);
  Copier::CopyFile("a", Roots::persistent + "/a");
  Copier::CopyFile("b", Roots::persistent + "/b");
  EXPECT_THAT(Copier::queue().TakeAll(), AllOf(SizeIs(2), Each(HasSubstr("cannot copy"))));
  // An event with one argument queues nothing; with two, the second is queued as the result.
  EventManager::instance().SendEvent(GameEventType::WRITE_FILE_FROM_STEAMINGASSEET, {}, {"alone"});
  EventManager::instance().SendEvent(GameEventType::WRITE_FILE_FROM_STEAMINGASSEET, {}, {"name", "result"});
  EXPECT_THAT(Copier::queue().TakeAll(), ElementsAre("result"));

  const std::string source = Roots::package + "/source", target = Roots::persistent + "/target";
  const auto job = Hashtable::Of({{"oriFile", source},
                                  {"targetFileName", target},
                                  {"fileName", "source"},
                                  {"callBack", ToValue(Copier::CallBackDelegate(&Copier::IOSCopyComplete))}});
  // The source does not exist yet, so the first result carries an error. The same job succeeds
  // once the file is written, and its result has an empty error text.
  Copier::EditorAndIOSCopyFile(*job);
  // One byte over a megabyte, so a copy that stopped at the round size would show in the size
  // check.
  Files::Write(source, std::string(kMegabyte + 1, 'x'));
  Copier::EditorAndIOSCopyFile(*job);
  EXPECT_THAT(Copier::queue().TakeAll(),
              ElementsAre(HasSubstr(R"("errorMessage":"Cannot)"), HasSubstr(R"("errorMessage":"")")));
  EXPECT_EQ(Files::Size(target), kMegabyte + 1);
  EXPECT_EQ(Copier::GetEditorAndIOSCopyProgress("source"), 1);
}

}  // namespace
}  // namespace motte::test
