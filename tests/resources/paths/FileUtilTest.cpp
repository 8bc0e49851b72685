/*
 * Checks the helpers that turn relative names into persistent or packaged file paths and read,
 * write, delete and digest files there. The persistent tests work on real files below a root held
 * in shared state, while the streaming tests rebuild the platform's addresses and map them back to
 * disk. InitStreamPath must run after a platform setting changes, because the paths are computed
 * there and not on each call.
 */
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "platform/PlatformManager.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "support/Script.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using Persistent = PersistentFileUtil;
using Streaming = StreamingFileUtil;

const std::string kMark = "\xEF\xBB\xBF";

TEST(PersistentFileUtilTest, PathsAndFolders) {
  const std::string& root = Roots::persistent;
  Persistent::InitPersistentPath();
  EXPECT_THAT(Files::ListFolders(root), ElementsAre("AB", "ABAsset", "CSDll"));
  EXPECT_EQ(Persistent::DYNAMIC_DOWN_PATH(), root + "/DynamicDown");
  // The parts are simply joined, so the leading slash of "/a" gives a double slash in the address.
  EXPECT_EQ(Persistent::GetPersistentWWWFilePath("/a"), "file://" + root + "//a");

  // WriteFile creates the missing folders and accepts a leading slash. A folder does not count as
  // an existing file, yet DeleteFile removes one with all it holds.
  EXPECT_TRUE(Persistent::WriteFile("/AB/deep/file", "x"));
  EXPECT_TRUE(Persistent::IsExistFile("AB/deep/file"));
  EXPECT_FALSE(Persistent::IsExistFile("AB"));
  Persistent::DeleteFile("AB");
  EXPECT_THAT(Files::ListFolders(root), ElementsAre("ABAsset", "CSDll"));
}

TEST(PersistentFileUtilTest, TheByteOrderMark) {
  for (const std::string text : {"", "A"}) {
    EXPECT_TRUE(Persistent::WriteTextFile("text", text));
    EXPECT_EQ(Persistent::ReadFileByte("text"), kMark + text);
    // An empty text is stored as the three mark bytes alone, and reading it gives the mark back.
    // With at least one character after it, as in "A", the mark is stripped.
    EXPECT_EQ(Persistent::ReadFile("text"), text.empty() ? kMark : text);
  }
  // A file without the mark is readable too, and a byte that is not valid UTF-8 becomes the
  // replacement character.
  Persistent::WriteFile("text", "plain\xFF");
  EXPECT_EQ(Persistent::ReadFile("text"), "plain\uFFFD");
}

TEST(PersistentFileUtilTest, AFailedWriteIsLoggedAndChangesNothing) {
  const LogCapture log;
  // Offset 2 and count 3 pick "cde" from "abcdef". The next call's offset plus count does not fit
  // in 32 bits, so a bounds check made by adding them would overflow; it must be refused with the
  // file unchanged.
  EXPECT_TRUE(Persistent::WriteFileStream("file", "abcdef", 2, 3));
  EXPECT_FALSE(Persistent::WriteFileStream("file", "abcdef", 2, INT32_MAX));
  EXPECT_FALSE(Persistent::WriteFile("file/below", "x"));
  // Unlike WriteFile, WriteTextFile does not create a missing folder. The line above fails for
  // another reason: "file" is a file and cannot hold "below".
  EXPECT_FALSE(Persistent::WriteTextFile("missing/text", "x"));
  EXPECT_EQ(Persistent::ReadFile("file"), "cde");
  EXPECT_EQ(log.Count("WriteFileStream error: "), 1);
  EXPECT_EQ(log.Count("writeFile error: "), 2);
}

TEST(PersistentFileUtilTest, NothingOutsideTheRootIsTouched) {
  const TempFolder outer;
  // The root is moved one level down, so the test owns a neighbouring file that a climbing path
  // could reach.
  Persistent::PERSISTENT_ASSETS_PATH() = outer / "root";
  Files::Write(outer / "secret", "precious");
  Persistent::WriteFile("a/kept", "x");

  const LogCapture log;
  // Writing and testing answer false, reading raises an error and deleting logs one. The six
  // deletions include paths such as "a/.." that resolve to the root itself, which must survive as
  // well.
  Script().Run(R"(
    local Files = GameFrameWork.PersistentFileUtil
    expect(Files.WriteFile("../secret", "x"), false)
    expect(Files.IsExistFile("a/../../secret"), false)
    fails("leaves persistent storage", Files.ReadFile, "../secret")
    for _, path in ipairs {"../secret", "", "/", ".", "a/..", "//a/../."} do Files.DeleteFile(path) end
  )");
  EXPECT_THAT(Files::ListFilesRecursively(outer.path()), ElementsAre("root/a/kept", "secret"));
  EXPECT_EQ(Files::Read(outer / "secret"), "precious");
  EXPECT_EQ(log.Count("可读写目录删除文件异常："), 6);
}

TEST(PersistentFileUtilTest, Digests) {
  const std::string path = Persistent::GetPersistentFilePath("file");
  EXPECT_EQ(Persistent::GetFileMD5(path), "");
  // A missing file has an empty digest, but an empty expected digest must not match it, or a lost
  // file would pass as intact.
  EXPECT_FALSE(Persistent::HasMD5(path, ""));
  Files::Write(path, "");
  // Digests are upper-case hex. This one and the one for a million letters "a" are well-known MD5
  // results, for the empty input and for a long one.
  EXPECT_EQ(Persistent::GetFileMD5(path), "D41D8CD98F00B204E9800998ECF8427E");
  Files::Write(path, std::string(1'000'000, 'a'));
  EXPECT_TRUE(Persistent::HasMD5(path, "7707D6AE4E027C70EEA2A935C2296F21"));
}

TEST(StreamingFileUtilTest, EveryPlatformsAddressesLeadToThePackage) {
  const std::string& data = Roots::package;
  // The columns are the platform, the web address, the file root and the read address. However
  // different they look, all three forms must map back to the same file under the package's assets
  // folder.
  const std::array<std::string, 4> cases[] = {
      {"ANDROID", "jar:file://" + data + "!/assets/f", data + "!assets", "jar:file://" + data + "!/assets/f"},
      {"WIN", data + "/StreamingAssets/f", data + "/StreamingAssets", "file:///" + data + "/StreamingAssets/f"},
      {"IPHONE", data + "/Raw/f", data + "/Raw", "file://" + data + "/assets/f"},
      {"NULL", data + "/config/f", data + "/config", data + "/config/f"},
  };
  for (const auto& [platform, web, fileRoot, read] : cases) {
    Settings::Set("releaseType", platform);
    Streaming::InitStreamPath();
    EXPECT_EQ(Streaming::GetWWWStreamFilePath("f"), web);
    EXPECT_EQ(Streaming::STREAMING_FILE_ASSETS_PATH, fileRoot);
    EXPECT_EQ(Streaming::GetStreamFileReadPath("f"), read);
    for (const std::string& address : {web, fileRoot + "/f", read}) {
      EXPECT_EQ(Streaming::DiskPathOf(address), data + "/assets/f") << address;
    }
  }
  EXPECT_EQ(Streaming::DiskPathOf("/elsewhere/f"), "/elsewhere/f");
}

TEST(StreamingFileUtilTest, ThePackageListsItsBundles) {
  Files::Write(Roots::package + "/assets/ABAsset/ui.assetbundles", "x");
  Streaming::InitStreamPath();
  // Being on disk is not enough: the bundle is found once InitPlatformInfo has run, so a caller
  // that asks earlier gets false.
  EXPECT_FALSE(Streaming::IsExistFile("ABAsset/ui.assetbundles"));
  PlatformManager::instance().InitPlatformInfo();
  EXPECT_TRUE(Streaming::IsExistFile("ABAsset/ui.assetbundles"));
  EXPECT_FALSE(Streaming::IsExistFile("ABAsset/other.assetbundles"));
}

}  // namespace
}  // namespace motte::test
