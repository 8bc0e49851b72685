/*
 * Runs the folder helpers on a small tree in a temporary folder and compares the listings
 * afterwards. The tree holds a .meta file and a .svn folder because the helpers treat these two
 * differently from ordinary files.
 */
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "lib/storage/DirectoryUtil.h"
#include "support/Script.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class DirectoryUtilTest : public Test {
 protected:
  DirectoryUtilTest() {
    for (const char* file : {"a.lua", "a.lua.meta", "sub/b.lua", "sub/.svn/c"}) Files::Write(source + "/" + file, file);
  }

  const TempFolder folder;
  const std::string source = folder / "source", target = folder / "target";
};

TEST_F(DirectoryUtilTest, Deleting) {
  // Naming the .svn folder itself leaves it alone, and so does the sweep below, which spares a.lua
  // from its list.
  DirectoryUtil::DeleteF(source + "/sub/.svn");
  DirectoryUtil::DeleteFileOrFolder(source, std::vector{source + "/a.lua"});
  EXPECT_THAT(Files::ListFilesRecursively(source), ElementsAre("a.lua", "sub/.svn/c"));
  DirectoryUtil::DeleteF(source + "/a.lua");
  EXPECT_THAT(Files::ListFiles(source), IsEmpty());
  DirectoryUtil::DeleteF(source);
  // Deleting a folder that is already gone raises nothing.
  DirectoryUtil::DeleteF(source);
  EXPECT_FALSE(Files::IsFolder(source));
}

TEST_F(DirectoryUtilTest, CopyingTrees) {
  // The copy lands under the source folder's own name, without the .meta file, and the extension
  // works with or without its dot.
  DirectoryUtil::CopyAllFExt(source, target + "/", "txt");
  EXPECT_THAT(Files::ListFilesRecursively(target),
              ElementsAre("source/a.txt", "source/sub/.svn/c.txt", "source/sub/b.txt"));
  EXPECT_THAT([&] { DirectoryUtil::CopyAllFExt(source, target, ".txt"); }, FailsWith("already exists"));

  Files::Write(target + "/b.lua", "old");
  // Here the contents go straight into the target, and an existing file is replaced.
  DirectoryUtil::CopyDir(source + "/sub", target, false);
  EXPECT_EQ(Files::Read(target + "/b.lua"), "sub/b.lua");
  EXPECT_THAT([&] { DirectoryUtil::CopyDir(source, source + "/sub"); }, FailsWith("into itself"));
}

TEST_F(DirectoryUtilTest, CopyingListedFiles) {
  Files::Write(target + "/b.lua", "old");
  // The old b.lua disappears from the target, the .meta entry is skipped, and backslashes count as
  // separators.
  DirectoryUtil::CopyDirectory(std::vector{source + "/a.lua.meta", source + "\\sub\\b.lua"}, target,
                               [](const std::string& path) { return path + ".bytes"; });
  EXPECT_THAT(Files::ListFiles(target), ElementsAre("b.lua.bytes"));
}

}  // namespace
}  // namespace motte::test
