/*
 * Checks how lists of resource rows are parsed, refused and written back, and how GameVersion
 * decides at a start between the packaged and the installed list. The VersionListTest cases work
 * on text alone. The GameVersionTest cases run over a small package at 1.0.5, lay an install
 * beside it where they need one, and then call InitGameVersionConfig, which reads the files anew.
 * GameVersion is a single shared instance, so a test has to initialise it before it relies on its
 * answers. The row helpers write the same compact form as ResText, which lets whole texts be
 * compared.
 */
#include <fmt/format.h>

#include <thread>

#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/versions/GameVersion.h"
#include "resources/versions/ResText.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// Doubled braces are literal ones to fmt. Row("a") gets the guidName a.assetbundles and the hash
// h; a test passes another hash to tell two rows of one name apart.
std::string Row(std::string_view path, std::string_view hash = "h") {
  return fmt::format(
      R"({{"pathName":"{0}","guidName":"{0}.assetbundles","abHash":"{1}","md5":"M","size":7,"dynamic":false}})", path,
      hash);
}

// The path goes in as it stands, so a caller has to escape it for JSON first.
std::string LooseRow(std::string_view path) {
  return fmt::format(R"({{"pathName":"{}","md5":"M","size":7,"dynamic":true}})", path);
}

std::string ListOf(const std::vector<std::string>& bundles, const std::vector<std::string>& looseFiles = {}) {
  return fmt::format(R"({{"abList":[{}],"notABList":[{}]}})", fmt::join(bundles, ","), fmt::join(looseFiles, ","));
}

std::vector<std::string> NamesOf(const std::vector<Ref<ResVO>>& records) {
  std::vector<std::string> names;
  for (const Ref<ResVO>& record : records) names.push_back(record->name);
  return names;
}

TEST(VersionListTest, RowsKeepTheirPlaceAndTheirForm) {
  ResText list;
  EXPECT_EQ(list.text(), R"({"abList":[],"notABList":[]})");
  // The second row named a replaces the first but keeps its place, so the result is a with the
  // hash later, then b.
  list.SetData(ListOf({Row("a"), Row("b"), Row("a", "later")}, {LooseRow(R"(q\"\n)")}));
  EXPECT_EQ(list.text(), ListOf({Row("a", "later"), Row("b")}, {LooseRow(R"(q\"\n)")}));

  // The size 7.9 is cut to 7, and the row stays where it was.
  list.AddResName("a", "a.assetbundles", "again", "M", 7.9, false);
  // With true the row of that name is taken out; a name that is not listed changes nothing.
  list.PushTextVO({.pathName = "b"}, true);
  list.PushNotABTextVO({.pathName = "absent"}, true);
  EXPECT_EQ(list.text(), ListOf({Row("a", "again")}, {LooseRow(R"(q\"\n)")}));

  // New data replaces all earlier rows. Unknown keys are dropped, missing ones get empty or zero
  // values, and the keys come out in a fixed order.
  list.SetData(R"({"extra": 1, "notABList": [{"size": 3, "more": [], "pathName": "x"}]})");
  EXPECT_EQ(list.text(), R"({"abList":[],"notABList":[{"pathName":"x","md5":"","size":3,"dynamic":false}]})");
}

TEST(VersionListTest, UnusableListsAreRefusedWhole) {
  for (const std::string& text : {
           // The first texts have the wrong shape, and the two sizes do not fit an int, the
           // smaller by one. The rest would lead out of the resource folder or name no file in it.
           // The guidName does so only indirectly: with .assetbundles taken out of its middle,
           // ../x is left.
           std::string("<html>"),
           std::string("[]"),
           std::string(R"({"abList": 3})"),
           ListOf({Row("a"), "null"}),
           ListOf({Row("a")}, {"null"}),
           ListOf({R"({"size": 2147483648})"}),
           ListOf({R"({"size": 18446744073709551615})"}),
           ListOf({Row("a"), Row("../b")}),
           ListOf({Row("a", "x/../../y")}),
           ListOf({R"({"guidName": "..assetbundles./x"})"}),
           ListOf({Row("a")}, {LooseRow("/etc/passwd")}),
           ListOf({Row("a")}, {LooseRow(R"(a\\..\\b)")}),
           ListOf({Row("a")}, {LooseRow(".")}),
       }) {
    ResText list;
    EXPECT_THROW(list.SetData(text), Error) << text;
    // A sound first row must not stay behind when a later one is refused.
    EXPECT_EQ(list.text(), ListOf({})) << text;
    EXPECT_FALSE(GameVersion::instance().InitServerVersionVO(text)) << text;
  }
  // An object with neither list is refused here, while two empty lists are a valid answer.
  EXPECT_FALSE(GameVersion::instance().InitServerVersionVO(R"({"error": "busy"})"));
  EXPECT_TRUE(GameVersion::instance().InitServerVersionVO(ListOf({})));
}

TEST(VersionListTest, VersionTimesBecomeNumbersThatWrap) {
  const std::pair<const char*, int> cases[] = {{"1.0.5", 100000005},
                                               {" 2 . 3\r\n", 20003},
                                               {"7", 7},
                                               {"21.4748.3647", 2147483647},
                                               {"21.9999.9999", -2094967297},
                                               {"1.2.3.4", -1947453645},
                                               {"", 0},
                                               {"1..2", 0},
                                               {"1.a", 0}};
  const LogCapture log;
  for (const auto& [text, number] : cases) EXPECT_EQ(GameVersion::vesionForNum(text), number) << text;
  // Three of the texts give 0, but only two of them are reported.
  EXPECT_EQ(log.Count("版本号解析出现错误"), 2);
}

class GameVersionTest : public Test {
 protected:
  // The package holds one bundle of each kind. plain is named in DeCompress alone and can be used
  // where it is, zipped is not named there, and archived is named but also sits in
  // PackageFileInfo, so these two have to be installed first. The names in DeCompress are split at
  // semicolons, with blanks, line breaks and empty entries ignored.
  GameVersionTest() {
    StreamingFileUtil::InitStreamPath();
    PersistentFileUtil::InitPersistentPath();
    Package("VersionTime", "1.0.5");
    Package("DeCompress", " plain ;\r\n; ;archived");
    Package("PackageFileInfo", R"({"fileInfo": {"archived": {}}, "packgeInfo": {}})");
    Package("Version", ListOf({Row("plain"), Row("zipped"), Row("archived")}, {LooseRow("plain.x"), LooseRow("z.x")}));
  }

  static void Package(const std::string& name, std::string_view text) {
    Files::Write(Roots::package + "/resources/" + name + ".txt", text);
  }
  static void Install(std::string_view time, std::string_view list) {
    PersistentFileUtil::WriteTextFile("ABAsset/VersionTime.txt", time);
    PersistentFileUtil::WriteTextFile("ABAsset/Version.txt", list);
  }
  // Reads the files again, so a test can play several starts in a row by changing them between
  // calls.
  bool StartsAsNewApp() {
    version.InitGameVersionConfig();
    return version.IsNewApp();
  }

  GameVersion& version = GameVersion::instance();
};

TEST_F(GameVersionTest, ANewInstallWipesAndMakesCurrentWhatNeedsNoInstalling) {
  // The first three lie in folders that a new install empties, the last two in folders that it
  // must leave alone.
  for (const char* file : {"ABAsset/old", "AB/old", "CustomDatas/old", "DynamicDown/kept", "local/kept"}) {
    PersistentFileUtil::WriteFile(file, "x");
  }
  EXPECT_TRUE(StartsAsNewApp());
  EXPECT_FALSE(AssetManager::isSyncLoadAB());
  EXPECT_THAT(Files::ListFilesRecursively(Roots::persistent),
              ElementsAre("ABAsset/Version.txt", "DynamicDown/kept", "local/kept"));
  // The list is written with a byte order mark in front. z.x is left out of it, as it is not in
  // DeCompress.
  EXPECT_EQ(PersistentFileUtil::ReadFileByte("ABAsset/Version.txt"),
            "\xEF\xBB\xBF" + ListOf({Row("plain")}, {LooseRow("plain.x")}));
  // z.x is known to the model although the written list lacks it; the bundles that still need
  // installing are not.
  EXPECT_THAT(NamesOf(version.GetAllVerionInfo()), ElementsAre("plain", "plain.x", "z.x"));
  EXPECT_THAT(NamesOf(version.GetNeedCompressResVOByName("ed")), ElementsAre("zipped", "archived"));
  EXPECT_TRUE(StartsAsNewApp()) << "until the install has been stamped";
}

TEST_F(GameVersionTest, AnInstallIsKeptUnlessItIsOlderIncompleteOrMarked) {
  // The install is newer than the package, so its own list and time win.
  Install("1.0.10", ListOf({Row("updated")}));
  EXPECT_FALSE(StartsAsNewApp());
  EXPECT_TRUE(AssetManager::isSyncLoadAB());
  EXPECT_EQ(version.curVersionTime(), "1.0.10");
  EXPECT_THAT(NamesOf(version.GetAllVerionInfo()), ElementsAre("updated"));
  EXPECT_TRUE(version.GetNeedServerDown("1.0.11"));
  EXPECT_FALSE(version.GetNeedServerDown("1.0.10"));
  EXPECT_FALSE(version.isNeedServerDown());

  // The marker makes a new app even of an install that is newer than the package, and the time it
  // had remains readable as the old one.
  PersistentFileUtil::WriteFile("FixGame.txt", "");
  EXPECT_TRUE(StartsAsNewApp());
  EXPECT_EQ(version.curVersionTime(), "1.0.5");
  EXPECT_EQ(version.oldVersionTime(), "1.0.10");
  Install("1.0.5", ListOf({}));
  EXPECT_FALSE(StartsAsNewApp()) << "the marker counts once";

  // Older than the packaged 1.0.5, so the package takes over.
  Install("1.0.4", ListOf({}));
  EXPECT_TRUE(StartsAsNewApp());
  Install("1.0.5", ListOf({}));
  // A version time without its list does not count as an install.
  PersistentFileUtil::DeleteFile("ABAsset/Version.txt");
  EXPECT_TRUE(StartsAsNewApp());
}

TEST_F(GameVersionTest, ALooseFileThatWasInstalledWithoutARowIsFoundByTheNextStart) {
  version.InitGameVersionConfig();
  // Writing the time stamps the install, so the next start keeps it.
  PersistentFileUtil::WriteTextFile("ABAsset/VersionTime.txt", "1.0.5");
  for (const char* file : {"z.x", "unlisted.x"}) PersistentFileUtil::WriteFile(file, "x");
  EXPECT_FALSE(StartsAsNewApp());
  // A file counts when it is both on disk and in the packaged list: unlisted.x has no row there,
  // and plain.x was not written.
  EXPECT_TRUE(AssetManager::HasAssetsInNotAB("z.x"));
  EXPECT_FALSE(AssetManager::HasAssetsInNotAB("unlisted.x"));
  EXPECT_FALSE(AssetManager::HasAssetsInNotAB("plain.x"));
}

TEST_F(GameVersionTest, AnUnusableInstalledListIsRepaired) {
  const LogCapture log;
  Install("1.0.6", "{broken");
  // This start still counts as an existing install; the repair comes with the next one, which
  // begins anew.
  EXPECT_FALSE(StartsAsNewApp());
  EXPECT_THAT(log.text(), HasSubstr("Version初始化报错：{broken"));
  EXPECT_TRUE(StartsAsNewApp());
}

TEST_F(GameVersionTest, TheEditorAndTheResourcesBuildTakeMoreOfThePackagedList) {
  // With true all three packaged bundles are current, including those that would otherwise need
  // installing.
  version.InitGameVersionConfig(true);
  EXPECT_EQ(version.current().bundles->Count(), 3);
  EXPECT_FALSE(version.IsExistVersionInPersistent());

  // In this mode the install is ignored, though 1.0.9 is newer, and the bundles named in
  // DeCompress are current, archived included.
  Settings::Set("isResources", "true");
  Install("1.0.9", ListOf({Row("updated")}));
  EXPECT_FALSE(StartsAsNewApp());
  EXPECT_EQ(version.curVersionTime(), "1.0.5");
  EXPECT_THAT(NamesOf(version.current().bundles->records()), ElementsAre("plain", "archived"));
}

TEST_F(GameVersionTest, LookupsPreferTheCurrentListAndFollowItsChanges) {
  Install("1.0.6", ListOf({Row("plain", "new"), R"({"pathName": "ABAsset", "guidName": "ABAsset"})"}));
  version.InitGameVersionConfig();
  // The installed row has the hash new and the packaged one h, so the hash in an address shows
  // which list answered.
  EXPECT_EQ(version.GetWWWPath("plain"), "plain_new.assetbundles");
  EXPECT_EQ(version.GetGameResVOByGuid("plain.assetbundles"), version.GetCurResVO("plain"));
  EXPECT_EQ(version.GetGameResVOBywwwPath("plain_h.assetbundles"), version.GetStreamResVO("plain"));
  // GetGuidName falls back on the packaged list, while GetGameResVOGuidName gives an empty text
  // for a bundle that is not current.
  EXPECT_EQ(version.GetGuidName("zipped"), "zipped.assetbundles");
  EXPECT_EQ(version.GetGameResVOGuidName("zipped"), "");

  // This row has no hash, and its address ends in a version number instead. Setting the server's
  // time changes that number, so the old address must stop matching.
  EXPECT_TRUE(version.GetGameResVOBywwwPath("ABAsset_100000005"));
  version.SetServerVersionTime("1.0.7");
  EXPECT_FALSE(version.GetGameResVOBywwwPath("ABAsset_100000005"));
  EXPECT_TRUE(version.GetGameResVOBywwwPath("ABAsset_100000007"));

  // The new record takes the place of plain under another guidName. The old guidName must then
  // lead to the packaged record and no longer to the replaced one.
  const auto moved = ResVO::Of(GameVersionABVO{"plain", "moved.assetbundles", "h"});
  version.AddDeCompressPackageResVO(*moved);
  EXPECT_EQ(version.GetGameResVOBywwwPath("moved_h.assetbundles"), moved);
  EXPECT_EQ(version.GetGameResVOByGuid("plain.assetbundles"), version.GetStreamResVO("plain"));
}

TEST_F(GameVersionTest, ARecordKnowsWhereItsFileIs) {
  version.InitGameVersionConfig();
  const auto zipped = ResVO::Of(GameVersionABVO{"UI/Main", "a.b.assetbundles", "h"});
  // The hash goes in before the last extension, while the bundle name ends at the first dot.
  EXPECT_EQ(zipped->wwwPath(), "a.b_h.assetbundles");
  EXPECT_EQ(zipped->pathGuid(), "AB/a.b.zip");
  EXPECT_EQ(zipped->serverPath(), "AB/a.b_h.zip");
  EXPECT_EQ(zipped->GetBundleName(), "a");
  EXPECT_EQ(zipped->realPath(), Roots::persistent + "/ABAsset/a.b.assetbundles");
  EXPECT_EQ(ResVO::Of(GameVersionABVO{"ABAsset", "ABAsset"})->serverPath(), "AB/ABAsset_100000005.zip");
  // Characters that would end or garble the path of an address are escaped; the slash and the
  // blank stay.
  EXPECT_EQ(ResVO::Of(GameVersionNotABVO{"Notes/C#4 50%?.ogg"})->serverPath(), "Notes/C%234 50%25%3F.ogg");

  const Ref<ResVO> plain = version.GetCurResVO("plain");
  // plain is named in DeCompress, so the server has it as a bare bundle under ABAsset and not as a
  // zip under AB.
  EXPECT_EQ(plain->serverPath(), "ABAsset/plain_h.assetbundles");
  EXPECT_EQ(plain->realPath(), StreamingFileUtil::GetWWWStreamFilePath("ABAsset/plain.assetbundles"));
  PersistentFileUtil::WriteFile("ABAsset/plain.assetbundles", "x");
  EXPECT_FALSE(plain->isPersistentFile()) << "the packaged path is still cached";
  // The path is worked out once and kept, so whoever installs a file has to clear it before the
  // record finds the new copy.
  plain->ClearRealPathCache();
  EXPECT_TRUE(plain->isPersistentFile());
  EXPECT_EQ(plain->realPath(), Roots::persistent + "/ABAsset/plain.assetbundles");
}

TEST_F(GameVersionTest, TheCurrentListsMayBeReplacedFromAnotherThread) {
  version.InitGameVersionConfig();
  std::atomic<bool> isDone = false;
  // The flag is declared before the thread, whose destructor joins, so it outlives the worker even
  // if the loop below fails early. A lookup during a replacement must still find a whole list.
  const std::jthread worker([&] {
    for (int i = 0; i < 100; ++i) version.InitCurVersionVO(ListOf({Row("plain", std::to_string(i))}));
    isDone = true;
  });
  while (!isDone) ASSERT_EQ(version.GetGameResVOByGuid("plain.assetbundles")->name, "plain");
  // The flag is set after the last replacement, so the final hash is certain here.
  EXPECT_EQ(version.GetCurResVO("plain")->abHashStr, "99");
}

TEST_F(GameVersionTest, ScriptsUseTheModel) {
  // The keys are fetched before zipped is added and still show it afterwards, so they follow the
  // current list; they count from 0. Both a Hashtable and a plain Lua table are accepted, nil
  // means that nothing is needed, and unreadable text converts to an empty set of records.
  Script().Run(R"(
    local version = GameFrameWork.GameVersion.instance
    version:InitGameVersionConfig()
    version.serverVersionTime = "1.0.6"
    assert(version.isNeedServerDown)
    expect(version:vesionForNum(version.curVersionTime), 100000005)
    expect(version:GetCurResVO("absent"), nil)
    expect(version:GetAllVerionInfo().Count, 3)

    local keys, table = version:GetCurResVOKeys(), Hashtable()
    table:Add("zipped", 1)
    assert(version:GetNeedDecompressPackage(table) and version:GetNeedDecompressPackage{zipped = 1})
    assert(not version:GetNeedDecompressPackage{plain = 1})
    version:AddDeCompressPackageResVO(version:GetResourceByVersionTxt()["zipped"])
    assert(not version:GetNeedDecompressPackage(table) and not version:GetNeedDecompressPackage(nil))
    expect(keys.Count, 2) expect(keys[1], "zipped")

    local records = version:ConvertResVO(version:ConvertGameVersionString('{"abList":[{"pathName":"p","size":4}]}'))
    expect(records["p"].size, 4)
    records["p"].writeVersionNow = true
    assert(records["p"].writeVersionNow and not records["p"].isUpdateCurVersioConfig)
    expect(version:ConvertResVO(version:ConvertGameVersionString("{")).Count, 0)
  )");
}

}  // namespace
}  // namespace motte::test
