/*
 * Drives the asset manager through its whole life: starting with a manifest, queued and
 * synchronous loads, releases, updates and the modes that work without bundles. Requests go in by
 * path, frames are run, and the fixture records each answer's name in answered and its asset in
 * assets, so tests can check order as well as content. The recurring material is Stone.mat, whose
 * bundle depends on Shared_A, the bundle of rock.png and moss.png. Tests that alter the package or
 * its list do so before loading starts, because that is when the list is taken up. The last tests
 * cover common assets, which outlive their users for a while, and the serial numbers.
 */
#include "host/assets/Bundle.h"
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "resources/LoadingFixture.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/bundles/CommonAssetManager.h"
#include "resources/bundles/SnManager.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/versions/GameVersion.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// Every bundle that may be compressed lies in the package as an LZ4 block.
constexpr const char* kCompressed = R"("unarchived": ["Assets"])";

class AssetManagerTest : public LoadingFixture {
 protected:
  // Overwrites the packaged file of the bundle that holds the asset, while its record in the list
  // stays, so the fault only shows when the bundle is opened or decoded.
  static void Damage(std::string_view path) {
    Files::Write(PathData::builtinStorage() + "/" + BundleOf(path)->pathGuid(), "damaged");
  }
};

/// The parameter is `isSyncLoadAB`.
class BundleOpeningTest : public AssetManagerTest, public WithParamInterface<bool> {
 protected:
  // Hides the inherited Start so that every test of this suite runs in both modes. The mode is set
  // after the start, which itself is the same for both.
  void Start(std::string config = GameFolder::kPlainBundles) {
    AssetManagerTest::Start(std::move(config));
    AssetManager::SetIsSyncLoadAB(GetParam());
  }
};
INSTANTIATE_TEST_SUITE_P(AtOnceAndInTheBackground, BundleOpeningTest, Bool());

TEST_P(BundleOpeningTest, BundlesAnswerInOrderOnceTheirDependenciesAreOpen) {
  Start();
  Load("Stone.mat");
  Load("sky.png");
  Load("Assets/ResourcesData/Stone.mat");
  EXPECT_THAT(answered, IsEmpty());
  // Three bundles for three requests: both spellings of Stone.mat lead to one bundle, and Shared_A
  // is added as its dependency.
  EXPECT_EQ(AssetManager::GetAssetBundleLoadingCount(), 3);
  ASSERT_TRUE(AwaitAnswers(1));
  // Both requests for the first bundle are answered in the same frame, while sky.png has to wait
  // for a later one.
  EXPECT_THAT(answered, ElementsAre("Stone.mat", "Assets/ResourcesData/Stone.mat")) << "one bundle a frame";
  EXPECT_TRUE(HasItsTexture(assets["Stone.mat"]));

  ASSERT_TRUE(AwaitAnswers(3));
  // Shared_A was opened only as a dependency, but that is enough for direct requests. A name that
  // the open bundle lacks is answered with none rather than left waiting.
  Load("Shared_A/moss.png");
  Load("Shared_A/absent.png");
  EXPECT_THAT(answered, SizeIs(5)) << "an open bundle answers in the call";
  EXPECT_TRUE(assets["Shared_A/moss.png"].As<Texture>());
  EXPECT_TRUE(assets["Shared_A/absent.png"].isNone());
}

TEST_P(BundleOpeningTest, ABundleThatDoesNotOpenAnswersNoneAndHoldsNothingUp) {
  Start();
  Damage("sky.png");
  // This breaks the dependency of Stone.mat, not its own bundle, so the material still arrives,
  // only without its texture.
  Damage("Shared_A/rock.png");
  for (const char* path : {"sky.png", "Stone.mat", "Config/data.txt"}) Load(path);
  ASSERT_TRUE(AwaitAnswers(3));
  EXPECT_TRUE(assets["sky.png"].isNone());
  EXPECT_TRUE(assets["Stone.mat"].As<Material>());
  EXPECT_FALSE(assets["Config/data.txt"].isNone());
  // One failure each for the bundle of sky.png and for Shared_A. Neither may stay in the loading
  // count, which must return to 0.
  EXPECT_EQ(log.Count("Failed to load AssetBundle："), 2);
  EXPECT_EQ(AssetManager::GetAssetBundleLoadingCount(), 0);
}

TEST_P(BundleOpeningTest, CompressedBundlesAreDecodedForEveryoneWhoWaits) {
  Start(kCompressed);
  // Decoding takes frames, which a synchronous call cannot wait for, so it answers none and logs
  // why.
  EXPECT_TRUE(AssetManager::LoadAssetSync("Stone.mat").isNone());
  EXPECT_THAT(log.text(), HasSubstr("暂时并不支持同步加载一个压缩的文件"));

  Load("Stone.mat");
  Load("Shared_A/moss.png");  // Its bundle began as a dependency.
  AssetManager::LoadAsset("Stone.mat", Note(), "again");
  ASSERT_TRUE(AwaitAnswers(3));
  // The dependency is finished first and answers its own request; after it both requests for
  // Stone.mat are answered together, in the order they were made.
  EXPECT_THAT(answered, ElementsAre("Shared_A/moss.png", "Stone.mat", "again"));
  EXPECT_TRUE(HasItsTexture(assets["again"]));
  EXPECT_TRUE(assets["Shared_A/moss.png"].As<Texture>());
  // Decoding has installed the bundle, and its record now points to the installed file instead of
  // the packaged one.
  EXPECT_TRUE(BundleOf("Stone.mat")->isPersistentFile());
}

TEST_P(BundleOpeningTest, AnOpenBundleWaitsForADependencyThatIsBeingDecoded) {
  // Only the bundle of Stone.mat can be opened directly; Shared_A has to be decoded first. The
  // second request must therefore not be answered at once from the open bundle, or its material
  // would lack the texture.
  Start(std::string(kCompressed) + R"(, "uncompressed": ["Stone"])");
  Load("Stone.mat");
  AssetManager::Update();
  AssetManager::LoadAsset("Stone.mat", Note(), "again");
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_THAT(answered, ElementsAre("Stone.mat", "again"));
  EXPECT_TRUE(HasItsTexture(assets["again"]));
}

TEST_P(BundleOpeningTest, AnOpenBundleAnswersALaterRequestAfterTheOnesThatWait) {
  Start(std::string(kCompressed) + R"(, "uncompressed": ["Stone", "sky"])");
  Load("Stone.mat");  // It waits for its dependency to be decoded, and holds back the answers behind it.
  Load("sky.png");
  // The write worker hands the decoded dependency over in its own frame, so that waits until it is enabled again.
  DecompressionAndWriteFileUtil::instance().SetEnabled(false);
  RunFrames(2);
  ASSERT_THAT(answered, IsEmpty());
  // An open bundle normally answers within the call. Here an older request for the same bundle is
  // still held back, so this one has to line up behind it.
  AssetManager::LoadAsset("sky.png", Note(), "again");
  DecompressionAndWriteFileUtil::instance().SetEnabled(true);
  ASSERT_TRUE(AwaitAnswers(3));
  EXPECT_THAT(answered, ElementsAre("Stone.mat", "sky.png", "again"));
}

TEST_P(BundleOpeningTest, ABundleThatDoesNotDecodeAnswersNoneAndHoldsNothingUp) {
  Start(kCompressed);
  Damage("sky.png");
  Damage("Shared_A/rock.png");
  Load("sky.png");
  Load("Stone.mat");
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_TRUE(assets["sky.png"].isNone());
  EXPECT_TRUE(assets["Stone.mat"].As<Material>());
  // Damage to a compressed bundle shows when it is installed, not when it is opened, hence another
  // message than for plain bundles. It comes once for sky.png and once for Shared_A.
  EXPECT_EQ(log.Count("could not be installed"), 2);
}

TEST_P(BundleOpeningTest, ASynchronousLoadOpensWhatStillWaits) {
  Start();
  Load("Stone.mat");
  // In the background mode a frame is run first, so that the synchronous load meets an opening
  // that is already under way. In the other mode the request is still untouched in the queue.
  if (!GetParam()) RunFrames();
  const Value material = AssetManager::LoadAssetSync("Stone.mat");
  EXPECT_TRUE(HasItsTexture(material));
  ASSERT_TRUE(AwaitAnswers(1));
  // The earlier request receives the very same object, and only the bundle and its dependency are
  // open, so nothing was opened twice.
  EXPECT_EQ(assets["Stone.mat"], material);
  EXPECT_THAT(Bundle::AllOpen(), SizeIs(2));
}

TEST_P(BundleOpeningTest, EachFetchKeepsWhetherItWantsTheWholeBundle) {
  Start();
  // Three requests for one path wait on one bundle, and two of them want all of its content. Each
  // must keep its own wish: the middle one gets the single texture, the others the list of four.
  AssetManager::LoadSpritesAsset("Shared_A/rock.png", Note(), "all");
  Load("Shared_A/rock.png");
  AssetManager::LoadAssetBackground("Shared_A/rock.png", Note(), "all again", true);
  ASSERT_TRUE(AwaitAnswers(3));
  EXPECT_THAT(FromValue<Values>(assets["all"]), SizeIs(4)) << "two textures, each with its sprite";
  EXPECT_TRUE(assets["Shared_A/rock.png"].As<Texture>());
  EXPECT_EQ(assets["all again"], assets["all"]);
}

TEST_P(BundleOpeningTest, AnAnswerMayFailOrReleaseItsBundleAndAskAgain) {
  Start();
  // The exception of one receiver must not keep the next ones from being called.
  AssetManager::LoadAsset("sky.png", [](auto&&...) { throw Error("a broken receiver"); });
  AssetManager::LoadAsset("sky.png", [&](auto&&...) {
    // The release takes the bundle away while its answers are still being given out. The receiver
    // behind this one gets none, and the new request opens the bundle again. Only those two record
    // an answer, hence the wait for 2.
    AssetManager::DestroyAsset("sky.png");
    Load("sky.png");
  });
  AssetManager::LoadAsset("sky.png", Note(), "too late");
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_TRUE(assets["too late"].isNone());
  EXPECT_TRUE(assets["sky.png"].As<Texture>());
}

TEST_P(BundleOpeningTest, PackagedBundlesAreFoundInTheAssetPack) {
  Start(std::string(GameFolder::kPlainBundles) + R"(, "assetPack": true)");
  Load("Stone.mat");
  ASSERT_TRUE(AwaitAnswers(1));
  EXPECT_TRUE(HasItsTexture(assets["Stone.mat"]));
  // An offset above 0 means that the bundle lies somewhere inside a larger pack file, so it has to
  // be opened from that position and not from the start of the file.
  EXPECT_GT(AssetPackManager::GetAssetPath("ABAsset/ABAsset").offset, 0U);
  EXPECT_FALSE(AssetPackManager::GetAssetPath("ABAsset/absent").assetPackRes());
  EXPECT_EQ(log.Count("AssetPack 获取对应的资源在包体里面不存在"), 1);
}

TEST_F(AssetManagerTest, InTheBackgroundOneBundleStartsToOpenEachFrame) {
  Start();
  AssetManager::SetIsSyncLoadAB(false);
  for (const char* path : {"sky.png", "Config/data.txt", "Shared_A/rock.png"}) Load(path);
  RunFrames(2);
  // Called for the line that it logs, not for its result. Of three independent bundles two have
  // begun after two frames, which leaves one waiting.
  AssetManager::GetAssetBundleLoadingCount();
  EXPECT_THAT(log.text(), HasSubstr("等待加载的数量：1"));
}

TEST_F(AssetManagerTest, AReleaseTakesUsersAndUnneededDependenciesAlong) {
  Start();
  const Value stone = AssetManager::LoadAssetSync("Stone.mat");
  // Both materials depend on Shared_A. Releasing the first closes its own bundle but leaves the
  // dependency to the second, whose release then closes that as well.
  AssetManager::LoadAssetSync("Wall.mat");
  AssetManager::DestroyAsset("Stone.mat");
  EXPECT_TRUE(stone.isDestroyed());
  EXPECT_TRUE(IsRegistered("Shared_A/rock.png"));
  AssetManager::DestroyAsset("Wall.mat");
  EXPECT_THAT(Bundle::AllOpen(), IsEmpty());

  // Now Shared_A has been asked for directly, through two of its assets. It stays open until both
  // are released, and then also takes along Stone.mat, which cannot do without it.
  for (const char* path : {"Stone.mat", "Shared_A/rock.png", "Shared_A/moss.png"}) AssetManager::LoadAssetSync(path);
  AssetManager::DestroyAsset("Shared_A/rock.png");
  EXPECT_THAT(Bundle::AllOpen(), SizeIs(2)) << "another asset was fetched from it";
  AssetManager::DestroyAsset("Shared_A/moss.png");
  EXPECT_THAT(Bundle::AllOpen(), IsEmpty());
  EXPECT_FALSE(IsRegistered("Stone.mat"));
}

TEST_F(AssetManagerTest, AReleaseDuringTheOpeningCompletesLaterUnlessItIsTakenBack) {
  Start();
  AssetManager::SetIsSyncLoadAB(false);
  Load("Stone.mat");
  // After this frame the dependency is being opened, while Stone.mat still waits for it. The
  // release can therefore forget Stone.mat at once, but Shared_A only when its opening has ended.
  RunFrames();
  AssetManager::DestroyAsset("Stone.mat");
  EXPECT_FALSE(IsRegistered("Stone.mat")) << "it had not begun to open";
  EXPECT_TRUE(IsRegistered("Shared_A/rock.png"));
  RunFrames(3);
  EXPECT_FALSE(IsRegistered("Shared_A/rock.png"));
  EXPECT_THAT(Bundle::AllOpen(), IsEmpty());
  // Released requests are dropped without an answer, not answered with none.
  EXPECT_THAT(answered, IsEmpty());

  Load("sky.png");
  RunFrames();
  AssetManager::DestroyAsset("sky.png");
  // Asking again before the opening has ended cancels the release. Both the old and the new
  // request are answered, hence 2.
  Load("sky.png");
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_TRUE(assets["sky.png"].As<Texture>());
}

TEST_F(AssetManagerTest, ACustomDependencyGoesWithItsParent) {
  Start();
  const std::string text = "Assets/ResourcesData/Config/data.txt", sky = "Assets/ResourcesData/sky.png";
  AssetManager::LoadTextFileStringSync("Config/data.txt");
  // Refused as long as sky.png isn't loaded. Once the link exists, releasing sky.png closes the
  // bundle of the text as well.
  EXPECT_FALSE(AssetManager::AddCustomLoadDependencies(text, sky));
  AssetManager::LoadAssetSync("sky.png");
  EXPECT_TRUE(AssetManager::AddCustomLoadDependencies(text, sky));
  AssetManager::DestroyAsset(sky);
  EXPECT_THAT(Bundle::AllOpen(), IsEmpty());
}

TEST_F(AssetManagerTest, AStoppedLoadIsAnsweredWithTheNextRequest) {
  Start();
  Load("sky.png");
  // Stopping holds the answer back but keeps the request. The next load of the same path brings
  // out both answers.
  AssetManager::StopLoadAsset("sky.png");
  RunFrames(3);
  EXPECT_THAT(answered, IsEmpty());
  Load("sky.png");
  RunFrames();
  EXPECT_THAT(answered, SizeIs(2));
}

TEST_F(AssetManagerTest, ADependencyWithoutARecordIsSkipped) {
  game.config = GameFolder::kPlainBundles;
  // Packing and starting are separate here, since the list has to be changed between them.
  game.PackAndOpen();
  const std::string listFile = Roots::package + "/resources/Version.txt";
  Serialization list = Serialization::FromJson(Files::Read(listFile));
  std::erase_if(list.abList, [](const auto& row) { return row->pathName.ends_with("Shared_A"); });
  Files::Write(listFile, list.ToJson());
  StartAssetLoading();

  Load("Stone.mat");
  ASSERT_TRUE(AwaitAnswers(1));
  EXPECT_TRUE(AssetManager::LoadAssetSync("Wall.mat").As<Material>());
  // Once for each material that names the missing dependency, the queued one and the synchronous
  // one. Both are delivered all the same.
  EXPECT_EQ(log.Count("which is in no version list"), 2);
}

TEST_F(AssetManagerTest, ADependencyThatCannotBeDecodedHoldsNothingUp) {
  game.config = kCompressed;
  game.PackAndOpen();
  const std::string listFile = Roots::package + "/resources/Version.txt";
  Serialization list = Serialization::FromJson(Files::Read(listFile));
  for (auto& row : list.abList) {
    // The record can still be found, unlike in the test before, but without a path name the
    // dependency cannot be decoded. It has to be given up rather than waited for, or Stone.mat and
    // everything queued behind it would never be answered.
    if (row->pathName.ends_with("Shared_A")) row->pathName.clear();
  }
  Files::Write(listFile, list.ToJson());
  StartAssetLoading();

  Load("Stone.mat");
  Load("sky.png");
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_TRUE(assets["Stone.mat"].As<Material>());
  EXPECT_TRUE(assets["sky.png"].As<Texture>());
  EXPECT_EQ(log.Count("load and compress is null"), 1);
}

TEST_F(AssetManagerTest, UnknownPathsAndLoadsWithoutAManifestStaySilent) {
  Start(kCompressed);
  Load("absent.png");
  EXPECT_THAT(log.text(), HasSubstr("Assets/ResourcesData/absent.png  == 找不到对应ab资源"));

  // Still being decoded when everything is destroyed. Its answer must not turn up after the
  // restart, which is why a few more frames are run below before the answers are compared.
  Load("Stone.mat");
  AssetManager::DestroyAll();
  Load("sky.png");
  EXPECT_THAT(log.text(), HasSubstr("AB配置文件Manifest还没加载！  sky.png"));
  // Without a manifest queries say no and text reads return nothing, but none of them throws.
  EXPECT_FALSE(AssetManager::HasAsset("sky.png"));
  EXPECT_EQ(AssetManager::LoadTextFileByteSync("LuaScript/Game/Main.lua"), std::nullopt);

  StartAssetLoading();
  AssetManager::LoadAsset("Stone.mat", Note(), "after the restart");
  ASSERT_TRUE(AwaitAnswers(1));
  RunFrames(3);
  EXPECT_THAT(answered, ElementsAre("after the restart"));
  EXPECT_TRUE(HasItsTexture(assets["after the restart"]));
}

TEST_F(AssetManagerTest, ADamagedInstalledManifestFailsTheStartAndAsksForARepair) {
  Start();
  // The installed manifest takes precedence over the sound one in the package, so damaging it is
  // enough to fail the start. FixGame.txt is what remains on the disk as the request for a repair.
  PersistentFileUtil::WriteFile("ABAsset/ABAsset", "damaged");
  EXPECT_THAT([] { AssetManager::LoadAllManifest({}); }, FailsWith("manifest"));
  EXPECT_TRUE(PersistentFileUtil::IsExistFile("FixGame.txt"));
}

TEST_F(AssetManagerTest, TextsAreReadByTheirAuthorsNamesAndUnscrambled) {
  Start(std::string(GameFolder::kPlainBundles) + R"(, "settings": {"luaCode": 33})");
  EXPECT_EQ(AssetManager::LoadTextFileByteSync("LuaScript/Game/Main.lua"), "return 1");
  // Scripts are stored scrambled under this setting. The byte reader restores them, and the string
  // reader returns them as they are stored.
  EXPECT_NE(AssetManager::LoadTextFileStringSync("LuaScript/Game/Main.lua"), "return 1");
  EXPECT_EQ(AssetManager::LoadTextFileByteSync("Config/data_jit.bytes"), "compiled");
  EXPECT_EQ(AssetManager::LoadTextFileByteSync("Config/data.txt"), "plain");
  // The extension is no part of the lookup: data.lua finds the text that was written as data.txt.
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("Config/data.lua"), "plain");
  // Nothing is returned for an asset that isn't a text, nor for a full path, as text names start
  // below ResourcesData.
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("sky.png"), std::nullopt);
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("Assets/ResourcesData/Config/data.txt"), std::nullopt);
  EXPECT_TRUE(AssetManager::HasAsset("LuaScript/Absent.lua")) << "only the bundle is looked for";
  EXPECT_FALSE(AssetManager::HasAsset("Config/absent.lua"));

  // Asks for a loose file outside the bundles, so it turns true as soon as the file is installed.
  EXPECT_FALSE(AssetManager::HasAssetsInNotAB("CustomDatas/Audio/theme.bank"));
  PersistentFileUtil::WriteFile("CustomDatas/Audio/theme.bank", "sound");
  EXPECT_TRUE(AssetManager::HasAssetsInNotAB("CustomDatas/Audio/theme.bank"));
}

TEST_F(AssetManagerTest, ThePackagedFileServesOnlyItsOwnVersion) {
  Start();
  const Ref<ResVO> packaged = BundleOf("sky.png");
  EXPECT_TRUE(AssetManager::CheckResExists(*packaged));
  // The same bundle with another hash, as an update would list it. The packaged file no longer
  // counts for it, and the resource exists only once a file lies at its installed path. Presence
  // is enough for this check: "x" doesn't have the listed hash.
  const auto newer = ResVO::Of(GameVersionABVO{packaged->name, packaged->guidName, "newer"});
  GameVersion::instance().AddDeCompressPackageResVO(*newer);
  EXPECT_FALSE(AssetManager::CheckResExists(*newer));
  PersistentFileUtil::WriteFile(newer->installedPath(), "x");
  EXPECT_TRUE(AssetManager::CheckResExists(*newer));
}

TEST_F(AssetManagerTest, ABundleOpenedFromThePackageServesUntilItsReleaseAfterAnUpdate) {
  Start();
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("Config/data.txt"), "plain");
  game.Write("ResourcesData/Config/data.txt", "updated");
  const TempFolder later;
  // A second package is built beside the first to obtain a real bundle with the new text. The
  // running game keeps its own package, and the file is copied to the installed path as a finished
  // update would be.
  game.PackInto(later.path());
  const Ref<ResVO> packaged = BundleOf("Config/data.txt");
  const auto newer = ResVO::Of(GameVersionABVO{packaged->name, packaged->guidName, "newer"});
  PersistentFileUtil::WriteFile(newer->installedPath(), Files::Read(later / ("app/assets/" + newer->installedPath())));
  GameVersion::instance().AddDeCompressPackageResVO(*newer);

  // The open bundle goes on serving its old content to synchronous and queued loads alike. Only
  // after the release does the next load look at the record again and open the newer file.
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("Config/data.txt"), "plain");
  Load("Config/data.txt");
  EXPECT_THAT(answered, SizeIs(1));
  AssetManager::DestroyAsset("Config/data.txt");
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("Config/data.txt"), "updated");
}

TEST_F(AssetManagerTest, TheResourcesBuildLoadsBuiltInResourcesAndLooseFiles) {
  game.Write("Resources/UI/logo.png", PngOf(2, 2));
  game.Write("Resources/UI/Box.prefab", "{}");
  Start(R"("settings": {"isResources": true})");
  EXPECT_FALSE(AssetManager::GetManifest());
  // In this mode answers come within the call, so no frame is run. The extension is dropped for
  // the lookup, as the logged UI/absent shows, and a missing resource gets no answer at all.
  for (const char* path : {"UI/logo.png", "UI/Box.prefab", "Town.scene", "UI/absent.png"}) Load(path);
  AssetManager::LoadSpritesAsset("UI/logo.png", Note(), "sprites");
  AssetManager::LoadMeshesAsset("UI/logo.png", Note(), "meshes");
  EXPECT_THAT(answered, ElementsAre("UI/logo.png", "UI/Box.prefab", "Town.scene", "sprites", "meshes"));
  EXPECT_THAT(log.text(), HasSubstr("找不到资源==UI/absent\n"));
  EXPECT_EQ(assets["UI/Box.prefab"].ToString(), "Box");
  EXPECT_THAT(FromValue<Values>(assets["sprites"]), SizeIs(2));
  // An asset without meshes is still answered, with none, unlike a path that isn't found.
  EXPECT_TRUE(assets["meshes"].isNone());
  EXPECT_EQ(AssetManager::LoadAssetSync("UI\\logo.png"), assets["UI/logo.png"]);

  // The file is stored as .txt but asked for as .lua, and the byte order mark in front must not
  // reach the script.
  Files::Write(PathData::builtinStorage() + "/LuaScript/A.txt", "\xEF\xBB\xBFreturn 2");
  EXPECT_EQ(AssetManager::LoadTextFileByteSync("LuaScript/A.lua"), "return 2");
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("LuaScript/B.lua"), std::nullopt);
  EXPECT_TRUE(AssetManager::HasAsset("LuaScript/A.lua"));
}

TEST_F(AssetManagerTest, TheEditorModeReadsTextsFromTheProjectTree) {
  // Both settings together select the editor mode. No manifest is loaded, and texts come straight
  // from the source folders.
  Settings::Set("isResources", "true");
  Settings::Set("isRelease", "false");
  Files::Write(Roots::package + "/Script/LuaScript/A.lua", "script");
  Files::Write(Roots::package + "/ResourcesData/basedata/item.txt", "table");
  EXPECT_EQ(AssetManager::LoadTextFileByteSync("LuaScript/A.lua"), "script");
  // The _jit folder and the .bytes extension lead back to the plain table in basedata, item.txt.
  EXPECT_EQ(AssetManager::LoadTextFileStringSync("basedata_jit/item.bytes"), "table");
  Load("Town.scene");
  Load("sky.png");
  // Only the scene is answered here; the request for sky.png stays silent.
  EXPECT_THAT(answered, ElementsAre("Town.scene"));
}

TEST_F(AssetManagerTest, ScriptsLoadBatches) {
  Start();
  // A batch calls one for each asset and then all once, after the last. A repeated path is an
  // error, and an empty batch calls neither, as the list of what was heard shows. The first batch
  // needs two frames for its two bundles; the second finds both open and is answered within the
  // call. At the end a receiver destroys everything from inside its own answer.
  Script().Run(R"(
    local Assets, heard = GameFrameWork.AssetManager, {}
    local function all(parm) heard[#heard + 1] = "all " .. parm end
    local function one(asset, parm) heard[#heard + 1] = asset.name .. " " .. parm end
    fails("twice", Assets.LoadAssets, {"sky.png", "sky.png"}, all, one, "x")
    Assets.LoadAssets({}, all, one, "x")
    Assets.LoadAssets({"sky.png", "Shared_A/rock.png"}, all, one, "late")
    frames(2)
    Assets.LoadAssets({"Shared_A/moss.png", "sky.png"}, all, one, "now")
    expect(table.concat(heard, ","), "sky late,rock late,all late,moss now,sky now,all now")

    Assets.LoadSpritesAsset("sky.png", function(objects) heard = objects end)
    expect(#heard, 2)
    local waits, progress, size = Assets.CheckPathNeedDown("sky.png")
    assert(waits == false and progress == 0 and size == 0)
    expect(Assets.GetMD5WithString("abc"), "900150983cd24fb0d6963f7d28e17f72")
    Assets.LoadAsset("Stone.mat", function() Assets.DestroyAll() end)
    frames(2)
    expect(Assets.GetManifest(), nil)
  )");
  EXPECT_THAT(Bundle::AllOpen(), IsEmpty());
}

// Shared_A/rock.png is registered as common. Its bundle may then stay open without users until its
// lifetime has passed and CheckAssetDestroy is called.
class CommonAssetTest : public LoadingFixture {
 protected:
  CommonAssetTest() {
    Start();
    RunFrames();
    CommonAssetManager::InitGameCommonAssets({"absent.png", kRock});
  }

  // Opens the common bundle only as a dependency and gives up its sole user, which starts the
  // clock of its lifetime.
  static void UseAndLeave() {
    AssetManager::LoadAssetSync("Stone.mat");
    AssetManager::DestroyAsset("Stone.mat");
  }
  // Moves the time on before the check. Waits add up over several calls, as the clock runs from
  // the last use.
  static bool IsKeptAfter(double seconds) {
    RunFrames(1, seconds);
    CommonAssetManager::CheckAssetDestroy();
    return IsRegistered(kRock);
  }

  static constexpr const char* kRock = "Shared_A/rock.png";
};

TEST_F(CommonAssetTest, ItOutlivesItsLastUserByItsLifetime) {
  UseAndLeave();
  // 299 and 1 seconds make 300, the lifetime that holds when none has been set: kept just before
  // it, released on reaching it.
  EXPECT_TRUE(IsKeptAfter(299));
  EXPECT_FALSE(IsKeptAfter(1));

  // Zero and negative lifetimes mean that the asset is kept without limit.
  for (const int lifetime : {0, -1}) {
    CommonAssetManager::SetAssetAliveTime(kRock, lifetime);
    UseAndLeave();
    EXPECT_TRUE(IsKeptAfter(1000));
  }
}

TEST_F(CommonAssetTest, ADirectRequestKeepsIt) {
  CommonAssetManager::LoadCommonAsset(kRock, Note(), "mine");
  ASSERT_TRUE(AwaitAnswers(1));
  // Freeing it doesn't undo the direct request, so it remains long after its lifetime.
  CommonAssetManager::SetABAssetFree(kRock);
  EXPECT_TRUE(IsKeptAfter(1000));
}

TEST_F(CommonAssetTest, RegisteringAnewKeepsOnlyTheClocksOfWhatIsStillCommon) {
  UseAndLeave();
  // The asset stays common, so its clock runs on and the 300 seconds count from the earlier
  // release.
  CommonAssetManager::InitGameCommonAssets({"sky.png", kRock});
  EXPECT_FALSE(IsKeptAfter(300));
  UseAndLeave();
  // Here it is no longer common. Its clock is dropped with the registration, so the check leaves
  // the bundle open.
  CommonAssetManager::InitGameCommonAssets({"sky.png"});
  EXPECT_TRUE(IsKeptAfter(300));
}

TEST_F(CommonAssetTest, ScriptsAreToldOfMisuse) {
  // A path without a resource is skipped at registration. moss.png is refused when it comes with
  // rock.png, whose bundle it shares, while sky.png, named earlier in the same call, is registered
  // all the same.
  Script().Run(R"(
    local Common = GameFrameWork.CommonAssetManager
    assert(not Common.IsCommonAsset("absent.png"))
    fails("你加载的资源sky.png不是公共资源", Common.LoadCommonAsset, "sky.png", print)
    fails("moss", Common.InitGameCommonAssets, {"sky.png", "Shared_A/rock.png", "Shared_A/moss.png"})
    assert(Common.IsCommonAsset("sky.png") and not Common.IsCommonAsset("Shared_A/moss.png"))
  )");
}

TEST(SnManagerTest, NumbersAreNeverReused) {
  // The numbers count on through the whole process, from 0 at its start.
  const int first = SnManager::instance().GetSn();
  // Giving a number back must not make it available again: each of the following 249 calls has to
  // return the next higher one. Counting starts from the number read here, since other code in the
  // process may have drawn some before.
  SnManager::instance().DisposeSn(first);
  for (int sn = first + 1; sn < first + 250; ++sn) {
    ASSERT_EQ(SnManager::instance().GetSn(), sn);
    SnManager::instance().DisposeSn(sn);
  }
}

}  // namespace
}  // namespace motte::test
