/*
 * Packs a small sample game and examines the result from three sides: the files on disk, the lists
 * that describe them, and what the running game loads. Tests change the configuration or the input
 * first and then pack, since a pack reads both. The helpers look bundles up in the packed version
 * list, so file names that hold ids and hashes need not be written down. Failure cases also check
 * that an earlier output survives untouched.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "host/assets/AssetPack.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/Bundle.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/Document.h"
#include "host/assets/TextAsset.h"
#include "host/core/Digest.h"
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/render/Shader.h"
#include "host/scene/LayerMask.h"
#include "pack/Packer.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/compression/LZCompresser.h"
#include "resources/paths/Scrambling.h"
#include "resources/versions/ResVO.h"
#include "resources/versions/Serialization.h"
#include "support/GameFolder.h"
#include "support/Testing.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte::test {
namespace {

using Tree = std::map<std::string, std::string>;

/// The digest of every file.
Tree TreeOf(const std::string& folder) {
  Tree tree;
  for (const std::string& path : Files::ListFilesRecursively(folder)) {
    // Digests stand in for the contents, so two trees can be compared, and a mismatch printed,
    // without whole files.
    tree[path] = Md5::Of(Files::Read(folder + "/" + path));
  }
  return tree;
}

// Holds the sample game and a scratch folder, and reads the latest pack back. The helpers that use
// List() or the packed folders are meaningful only after a pack.
class Packer : public Test {
 protected:
  // Reads the list afresh on each call, so it follows a repack; a test that compares two packs has
  // to keep its own copy of the first.
  Serialization List() const { return Serialization::FromJson(Files::Read(game.app() + "/resources/Version.txt")); }
  /// By the end of its path.
  GameVersionABVO Row(std::string_view path) const {
    for (const auto& row : List().abList) {
      // Returns a copy, because the row belongs to a list that is gone after the call. The first
      // matching row wins, so the path end has to be distinctive.
      if (row->pathName.ends_with(path)) return *row;
    }
    throw Error(fmt::format("No bundle {}", path));
  }
  // The id is the part of guidName before its first dot.
  std::string Guid(std::string_view path) const { return Row(path).guidName.substr(0, Row(path).guidName.find('.')); }
  std::string ServerName(std::string_view path, std::string_view extension = ".assetbundles") const {
    // On the server the content hash is part of the name, as in id_hash.assetbundles, while the
    // package uses guidName without it.
    return fmt::format("{}_{}{}", Guid(path), Row(path).abHash, extension);
  }
  std::string Stored(const std::string& path) const { return Files::Read(game.app() + "/assets/" + path); }
  std::string Served(const std::string& path) const { return Files::Read(game.server() + "/" + path); }

  /// The exit code, and what the command line printed.
  std::pair<int, std::string> Shell(const std::string& command) const {
    // The parentheses put the whole command under the redirection, and 2>&1 adds the error output
    // to the same file.
    const int status = std::system(fmt::format("({}) >{} 2>&1", command, scratch / "printed").c_str());
    return {WEXITSTATUS(status), Files::Read(scratch / "printed")};
  }

  TempFolder scratch;
  // The scene uses stone.mat and the material uses wall.png, which gives a dependency chain across
  // three bundles. The 500 equal bytes of theme.bnk compress well and make its size easy to
  // recognise.
  GameFolder game{{
      {"ResourcesData/LuaScript/Game/Main.lua", "return 'main'"},
      {"ResourcesData/GameData/hero.lua", "return {}"},
      {"ResourcesData/GameData/table_jit.bytes", "compiled"},
      {"ResourcesData/GameData/.gitkeep", ""},
      {"ResourcesData/Art_A/Deep/wall.png", PngOf(2, 2)},
      {"ResourcesData/Art_A/Deep/wall.png.import", R"({"wrap": "Repeat"})"},
      {"ResourcesData/stone.mat", R"({"shader": "Unlit/Texture", "values": {"_MainTex": "Art_A/Deep/wall.png"}})"},
      {"ResourcesData/City.scene",
       R"({"objects": [{"name": "Wall", "components": [{"class": "MeshRenderer", "sharedMaterials": ["stone.mat"]}]}]})"},
      {"CustomDatas/Audio/theme.bnk", std::string(500, 'm')},
      {"Resources/Extra/Note.txt", "note"},
  }};
};

TEST_F(Packer, GroupsFilesAndListsDependenciesByServerName) {
  game.config = R"("settings": {"luaCode": 7, "greeting": "hi"}, )" + std::string(GameFolder::kPlainBundles);
  game.PackAndOpen();
  EXPECT_EQ(Settings::Text("greeting"), "hi");
  EXPECT_EQ(BuiltinResources::LoadText("VersionTime"), "1.0.0");
  EXPECT_EQ(BuiltinResources::LoadText("Extra/Note"), "note");

  std::vector<std::string> paths;
  for (const auto& row : List().abList) {
    paths.push_back(Text::Replace(row->pathName, "Assets/ResourcesData/", ""));
    // With plain bundles the stored file is the bundle itself, so the listed digest and size can
    // be compared with it directly.
    EXPECT_EQ(Md5::Of(Stored("ABAsset/" + row->guidName)), row->md5);
    EXPECT_EQ(std::ssize(Stored("ABAsset/" + row->guidName)), row->size);
  }
  // A top-level folder becomes one bundle and a top-level file its own. ABAsset, the bundle with
  // the manifest, comes last and has no folder prefix.
  EXPECT_THAT(paths, ElementsAre("Art_A", "City.scene", "GameData", "LuaScript", "stone.mat", "ABAsset"));

  const auto open = [&](std::string_view path) {
    return Bundle::Open(game.app() + "/assets/ABAsset/" + Row(path).guidName);
  };
  // Files under LuaScript are scrambled with the luaCode 7. In GameData that happens to
  // table_jit.bytes but not to hero.lua.
  EXPECT_EQ(open("LuaScript")->Load("Main").As<TextAsset>()->bytes(), Scrambling::Apply("return 'main'", 7));
  const Ref<Bundle> data = open("GameData");
  EXPECT_EQ(data->name(), Guid("GameData"));
  EXPECT_EQ(data->Load("hero").As<TextAsset>()->bytes(), "return {}");
  EXPECT_EQ(data->Load("table_jit").As<TextAsset>()->bytes(), Scrambling::Apply("compiled", 7));
  // Just hero and table_jit are in the bundle; the .gitkeep file beside them is left out.
  EXPECT_EQ(data->LoadAll().size(), 2);
  EXPECT_TRUE(open("Art_A")->Load("wall").As<Asset>());
  EXPECT_TRUE(open("stone.mat")->Load("Assets/ResourcesData/stone.mat").As<Asset>());

  const Value manifest = open("ABAsset")->Load("assetbundlemanifest");
  // The scene names only the material. Art_A is listed as well because the material needs its
  // texture, so the answer includes indirect dependencies, nearest first.
  EXPECT_THAT(manifest.As<BundleManifest>()->GetAllDependencies(ServerName("City.scene")),
              ElementsAre(ServerName("stone.mat"), ServerName("Art_A")));
}

TEST_F(Packer, AnAtlasIsReadThroughItsDescription) {
  game.Write("Resources/UI/Sheet.png", PngOf(64, 32));
  // The description lies in Resources and names its texture by a path relative to that folder,
  // extension included. The game later asks for the atlas without an extension.
  game.Write("Resources/UI/Common.atlas",
             R"({"texture": "UI/Sheet.png", "spriteList": [{"name": "button", "width": 64, "borderLeft": 8}]})");
  // The prefab refers to the atlas from ResourcesData, so packing also has to resolve a reference
  // from there into Resources.
  game.Write("ResourcesData/Box.prefab", R"({"components": [{"class": "UISprite", "atlas": "UI/Common.atlas"}],
      "children": [{"name": "Text", "components": [{"class": "UILabel", "text": "Hello", "color": "#ffcc00"}]}]})");
  game.PackAndOpen();
  const Ref<UIAtlas> atlas = BuiltinResources::Load("UI/Common").As<UIAtlas>();
  EXPECT_EQ(atlas->name, "Common");
  EXPECT_EQ(atlas->texture()->width(), 64);
  EXPECT_EQ(atlas->GetSprite("button")->borderLeft, 8);
}

TEST_F(Packer, AGamesOwnShadersAreKnownByName) {
  // Captured before the pack, so that the child process below can require that nothing was logged.
  const LogCapture log;
  const std::string code = "@queue 1234\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n";
  // One shader takes the name of a built-in one, the other a new name that a material refers to.
  // The unusual queue number shows later which Unlit/Color was found.
  game.Write("Resources/Shaders/Mine.shader", "@shader Unlit/Color\n" + code);
  game.Write("Resources/Shaders/Water.shader", "@shader Water\n" + code);
  game.Write("ResourcesData/sea.mat", R"({"shader": "Water"})");
  // The game's shader stands for the built-in one for as long as anything holds it, so it is tried in a process of
  // its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the threadsafe style the child runs this test again from its start, so it has its own game
  // folder and log. It reports through its exit code alone: 0 needs the game's queue number, an
  // empty log and no failed expectation. Unused assets are released before the lookup, so the
  // shader must survive that.
  EXPECT_EXIT(
      {
        game.PackAndOpen();
        Bundle::ReleaseUnusedAssets();
        _exit(Shader::Find("Unlit/Color")->renderQueue() == 1234 && log.text().empty() && !HasFailure() ? 0 : 1);
      },
      ExitedWithCode(0), "");
}

TEST_F(Packer, TheArchiveTableLeadsToEveryBundleInPartsThatXzReads) {
  game.config = R"("archiveParts": 3)";
  game.PackAndOpen();
  const Ref<Hashtable> table = Document::Parse(BuiltinResources::LoadText("PackageFileInfo").value());
  const auto at = [](const Value& object, const Value& key) { return Document::TableOf(object).Get(key); };
  const Value partRows = table->Get("packgeInfo");
  // Three parts with two rows each, one for the compressed file and one for the same part
  // decompressed.
  ASSERT_EQ(Document::TableOf(partRows).Count(), 6);

  std::map<std::string, Bytes> unread;
  for (int i = 0; i < 3; ++i) {
    const std::string name = fmt::format("ABAsset.pkglzma_{}", i), decodedName = fmt::format("ABAsset.pkg_{}", i);
    const auto [exitCode, decoded] = Shell(fmt::format("xz --format=lzma -dc <{}/assets/{}", game.app(), name));
    // On failure the captured text is xz's error message, since Shell collects both output
    // streams.
    ASSERT_EQ(exitCode, 0) << decoded;
    int64_t statedSize = 0;
    // An .lzma header has one byte of properties and four of dictionary size, so the 64-bit
    // uncompressed size starts at byte 5. It is little-endian, and the copy relies on a host of
    // that order.
    std::memcpy(&statedSize, Stored(name).data() + 5, sizeof(statedSize));
    EXPECT_EQ(statedSize, std::ssize(decoded));
    EXPECT_EQ(at(at(partRows, name), "length").AsInt64(), std::ssize(Stored(name)));
    EXPECT_EQ(at(at(partRows, name), "md5"), Md5::Of(Stored(name)));
    EXPECT_EQ(at(at(partRows, decodedName), "length").AsInt64(), statedSize);
    EXPECT_EQ(at(at(partRows, decodedName), "index"), i);
    unread[decodedName] = decoded;
  }

  const Value fileRows = table->Get("fileInfo");
  // Five of the six bundles are in the archive. The manifest bundle ABAsset stays a loose file, as
  // the last check confirms.
  EXPECT_EQ(Document::TableOf(fileRows).Count(), 5);
  for (const auto& [path, row] : Document::TableOf(fileRows)) {
    const Bytes& part = unread.at(at(row, "parentName").AsText());
    // startIndex counts from the start of the decompressed part that parentName names, not from
    // the start of the whole archive.
    EXPECT_EQ(Md5::Of(part.substr(at(row, "startIndex").AsInt32(), at(row, "length").AsInt32())),
              Row(path.AsText()).md5);
  }
  EXPECT_THAT(Files::ListFiles(game.app() + "/assets/ABAsset"), ElementsAre("ABAsset"));
}

TEST_F(Packer, EachFileLiesWhereTheListsSay) {
  game.version = "1.0.5";
  game.Write("CustomDatas/Far/map.bin", "far away");
  // Entries are matched by the start of the name, so "stone" covers stone.mat. GameData is listed
  // twice because leaving the archive and staying uncompressed are separate choices.
  game.config = R"("onDemand": ["Art_A", "Far"], "unarchived": ["stone", "GameData"], "uncompressed": ["GameData"])";
  game.PackAndOpen();
  EXPECT_EQ(BuiltinResources::LoadText("DeCompress"), "ABAsset;ResourcesData/LuaScript;GameData");
  EXPECT_TRUE(Row("Art_A").dynamic);
  EXPECT_THAT(BuiltinResources::LoadText("PackageFileInfo").value(), Not(HasSubstr("Art_A")));
  // Art_A and the Far file are on demand and therefore absent from the package. LuaScript and
  // City.scene do not appear by name because they are inside the one archive part.
  EXPECT_THAT(Files::ListFilesRecursively(game.app() + "/assets"),
              UnorderedElementsAre("ABAsset.pkglzma_0", "ABAsset/ABAsset", "ABAsset/" + Row("GameData").guidName,
                                   "AB/" + Guid("stone.mat") + ".zip", "CustomDatas/Audio/theme.bnk"));
  // The server has the on-demand files as well, and no archive: uncompressed bundles lie under
  // ABAsset, the others as .zip under AB. Version 1.0.5 appears in the names as 100000005.
  EXPECT_THAT(Files::ListFilesRecursively(game.server()),
              UnorderedElementsAre("VersionTime.txt", "Version_100000005.txt", "ABAsset/ABAsset_100000005",
                                   "ABAsset/" + ServerName("GameData"), "ABAsset/" + ServerName("LuaScript"),
                                   "AB/" + ServerName("Art_A", ".zip"), "AB/" + ServerName("stone.mat", ".zip"),
                                   "AB/" + ServerName("City.scene", ".zip"), "CustomDatas/Audio/theme.bnk",
                                   "CustomDatas/Far/map.bin"));

  EXPECT_EQ(Served("VersionTime.txt"), "1.0.5");
  EXPECT_EQ(Served("Version_100000005.txt"), BuiltinResources::LoadText("Version"));
  // The listed digest is that of the decompressed bundle, so a download has to be unpacked before
  // it is compared.
  EXPECT_EQ(Md5::Of(LZCompresser::DecompressForByte(Served("AB/" + ServerName("Art_A", ".zip")))), Row("Art_A").md5);
  // A loose file is compressed in the package only.
  const std::string theme = Served("CustomDatas/Audio/theme.bnk");
  EXPECT_EQ(LZCompresser::DecompressForByte(Stored("CustomDatas/Audio/theme.bnk")), theme);
  // The rows hold path, digest, size and the on-demand flag. Size and digest describe the
  // uncompressed file: 500 for the theme, and 8 for "far away".
  EXPECT_THAT(List().notABList,
              ElementsAre(Optional(FieldsAre("CustomDatas/Audio/theme.bnk", Md5::Of(theme), 500, false)),
                          Optional(FieldsAre("CustomDatas/Far/map.bin", _, 8, true))));
}

TEST_F(Packer, TheAssetPackTakesThePlaceOfTheBundleFolder) {
  // LuaScript would otherwise be archived; kept out of the archive it goes into the asset pack
  // next to the manifest bundle.
  game.config = R"("assetPack": true, "unarchived": ["LuaScript"])";
  game.PackAndOpen();
  EXPECT_FALSE(Files::IsFolder(game.app() + "/assets/ABAsset"));
  AssetPackManager::Init({});
  for (const char* path : {"ABAsset", "LuaScript"}) {
    const Ref<ResVO> record = ResVO::Of(Row(path));
    record->isZip = false;
    EXPECT_TRUE(record->isStreamingFile());
    const auto location = AssetPack::Request("abPack1")->Locate("ABAsset/" + Row(path).guidName).value();
    // A bundle in the pack is part of a larger file, so it is opened by path and offset. Its name
    // proves that the offset leads to the right one.
    EXPECT_EQ(Bundle::Open(location.path, location.offset)->name(), Guid(path));
  }
}

TEST_F(Packer, TheSameInputGivesTheSameBytesAndAChangeStaysInItsBundle) {
  game.Pack();
  const Tree first = TreeOf(game.out());
  const Serialization before = List();
  game.PackInto(scratch / "again");
  // The second pack goes into another folder, so output that depended on its own location would
  // differ too.
  EXPECT_EQ(TreeOf(scratch / "again"), first);

  game.Write("ResourcesData/Art_A/Deep/wall.png", PngOf(2, 2, 0xFF0000));
  game.Pack();
  std::vector<std::string> changed;
  for (const auto& old : before.abList) {
    // The package name stays the same across a change of content; the hash is what tells the
    // versions apart.
    EXPECT_EQ(Row(old->pathName).guidName, old->guidName);
    if (Row(old->pathName).abHash != old->abHash) changed.push_back(old->pathName);
  }
  // The texture's bundle changes, and so does the manifest bundle. stone.mat refers to the texture
  // but keeps its hash, because it holds the reference and not the pixels.
  EXPECT_THAT(changed, ElementsAre("Assets/ResourcesData/Art_A", "ABAsset"));
  // An equal count shows that the file under the old server name was replaced and did not stay
  // beside the new one.
  EXPECT_EQ(TreeOf(game.out()).size(), first.size());
}

TEST_F(Packer, BadInputIsNamedAndLeavesTheOutputAsItWas) {
  game.Pack();
  const Tree before = TreeOf(game.out());
  const auto withComponent = [](const std::string& members) { return R"({"components": [{)" + members + "}]}"; };
  // The columns are the path, its content and a part of the expected message. Other/Main.lua is
  // empty and still fails, since its name clashes with Game/Main.lua in the same bundle. The
  // prefab under Resources fails over a material that exists, but in ResourcesData.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"ResourcesData/LuaScript/Bad.lua", "local a\nlocal = 3", ":2:"},
      {"ResourcesData/LuaScript/Other/Main.lua", "", "ResourcesData/LuaScript/Game/Main.lua has the same asset name"},
      {"ResourcesData/A.prefab", withComponent(R"("class": "Nothing")"), R"(Unknown class "Nothing")"},
      {"ResourcesData/A.prefab", withComponent(R"("class": "MeshRenderer", "hue": 1)"), R"(Unknown field "hue")"},
      {"ResourcesData/A.prefab", withComponent(R"("class": "MeshRenderer", "sharedMaterials": ["gone.mat"])"),
       "gone.mat"},
      {"ResourcesData/A.scene", R"({"objects": [{"name": "a", "colour": 1}]})", R"(Unknown field "colour")"},
      {"ResourcesData/A.mat", "{\n\"shader\": ", "line 2"},
      {"ResourcesData/A.mesh", "no model", "glTF"},
      {"ResourcesData/gone.png.import", "{}", "gone.png is missing"},
      {"Resources/A.prefab", withComponent(R"("class": "MeshRenderer", "sharedMaterials": ["stone.mat"])"),
       "stone.mat"},
      {"Resources/Version.txt", "{}", "Packing writes"},
      {"CustomDatas/nothing.bin", "", "empty"},
  };
  for (const auto& [path, content, reason] : cases) {
    game.Write(path, content);
    EXPECT_THAT([&] { game.Pack(); }, ThrowsMessage<Error>(AllOf(StartsWith(path + ": "), HasSubstr(reason))));
    // Removed again, so that the next case fails for its own reason and not for this one.
    game.Remove(path);
  }

  const std::pair<std::string, std::string> configs[] = {
      {"{", "Bad JSON"},
      {"[]", "Expected an object"},
      {R"({"version": "1"})", R"("name" is missing)"},
      {R"({"name": "a", "version": "1.x"})", "version"},
      {R"({"name": "a", "version": 1})", "version"},
      {R"({"name": "a", "version": "1", "ondemand": []})", "ondemand"},
      {R"({"name": "a", "version": "1", "onDemand": ["Lua"]})", "scripts"},
      {R"({"name": "a", "version": "1", "uncompressed": ["a;b"]})", "a;b"},
      {R"({"name": "a", "version": "1", "archiveParts": 0})", "archiveParts"},
      {R"({"name": "a", "version": "1", "settings": {"luaCode": "key"}})", "luaCode"},
      {R"({"name": "a", "version": "1", "settings": {"isResources": "yes"}})", "isResources"},
      {R"({"name": "a", "version": "1", "layers": {"Body": 32}})", "layers: There is no layer 32"},
      {R"({"name": "a", "version": "1", "layers": {"Body": "eight"}})", "layers: Body: expected a number"},
      {R"({"name": "a", "version": "1", "layers": {"Water": 0}})", R"(Layer 0 is "Default" already)"},
      {R"({"name": "a", "version": "1", "layers": {"A": 8, "B": 8}})", R"(Layer 8 is "A" already)"},
      {R"({"name": "a", "version": "1", "layers": {"": 8}})", "empty name"},
  };
  for (const auto& [content, reason] : configs) {
    game.Write("game.json", content);
    // Calls PackGame directly, because game.Pack() would write a game.json of its own over the
    // broken one.
    EXPECT_THAT([&] { PackGame(game.path(), game.out()); },
                ThrowsMessage<Error>(AllOf(StartsWith("game.json: "), HasSubstr(reason))));
  }
  // Compared once after the whole series, so not one of the failed packs may have touched the
  // output.
  EXPECT_EQ(TreeOf(game.out()), before);
}

TEST_F(Packer, TheLayersOfGameJsonAreNamedInTheRun) {
  game.config = R"("layers": {"Body": 8, "NpcItem": 9})";
  game.PackAndOpen();
  EXPECT_EQ(LayerMask::NameToLayer("NpcItem"), 9);
  // Body is layer 8 and gives bit 0x100, Default is layer 0 and gives bit 1; together 0x101.
  EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Body", "Default"}), 0x101);
}

TEST_F(Packer, ReplacesOnlyWhatItMade) {
  // A foreign file in the output folder is tolerated and kept, because packing replaces just its
  // own app and server folders.
  Files::Write(game.out() + "/notes.txt", "mine");
  game.Pack();
  EXPECT_THAT(Files::ListFiles(game.out()), ElementsAre("notes.txt"));
  EXPECT_THAT(Files::ListFolders(game.out()), ElementsAre("app", "server"));

  Files::Write(scratch / "app/precious.txt", "mine");
  // This app folder was not made by a pack, so packing refuses it, and the listing below shows
  // that no other file was written either.
  EXPECT_THAT([&] { game.PackInto(scratch.path()); }, FailsWith("is in the way"));
  EXPECT_THAT(Files::ListFilesRecursively(scratch.path()), ElementsAre("app/precious.txt"));
}

TEST_F(Packer, TheProgramPacksOrFailsWithOneLine) {
  const std::string motte = std::filesystem::read_symlink("/proc/self/exe").replace_filename("motte");
  const std::string command = fmt::format("{} pack {} {}", motte, game.path(), scratch / "out");
  const auto oneLineWith = [](const std::string& part) { return MatchesRegex("[^\n]*" + part + "[^\n]*\n"); };
  EXPECT_THAT(Shell(motte + " pack"), Pair(2, oneLineWith("GAME")));
  // The game folder has no game.json yet, as game.Pack() is what writes it. A wrong call exits
  // with 2, a failed pack with 1.
  EXPECT_THAT(Shell(command), Pair(1, oneLineWith("game.json")));
  EXPECT_FALSE(Files::IsFolder(scratch / "out"));

  // Writes game.json for the command below and also gives the tree that the program's output is
  // compared with.
  game.Pack();
  EXPECT_THAT(Shell(command), Pair(0, oneLineWith("Packed demo 1.0.0")));
  EXPECT_EQ(TreeOf(scratch / "out"), TreeOf(game.out()));
}

}  // namespace
}  // namespace motte::test
