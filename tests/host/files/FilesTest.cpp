/*
 * Checks the file layer on real folders on disk. A write goes to a file beside its target and
 * takes the target's name when it is committed, so a reader meets the old text or the new one, not
 * a mixture. In Rewrite mode the replaced file stays on as a spare, which the next write fills and
 * swaps in. The tests look at this from outside, through file contents, folder listings, inode
 * numbers and the kernel's count of written bytes. Folders are made per test, but the file size
 * limit belongs to the whole process and has to be put back.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(FilesTest, AFailedOrUnfinishedWriteKeepsTheOldFile) {
  const TempFolder folder;
  const std::string path = folder / "a/b.txt";
  Files::Write(path, "old");
  // The unnamed writer is destroyed at the end of this statement without a Commit, so its bytes
  // must not show up under the path.
  FileWriter(path).Write("never committed");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The soft limit of 8 bytes is less than the 14 of the text below. The hard limit stays as it
  // was, because an ordinary process could not raise it again afterwards.
  const rlimit tiny{8, limit.rlim_max};
  // By default this signal ends the process; ignored, it lets the write return an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THAT([&] { Files::Write(path, "more than fits"); }, FailsWith("Disk full"));
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(Files::Read(path), "old");
  // The listing also shows that neither failed attempt left its temporary file behind.
  EXPECT_THAT(Files::ListFilesRecursively(folder.path()), ElementsAre("a/b.txt"));
}

TEST(FilesTest, ARewrittenFileSwapsWithItsSpareInsteadOfMakingAFile) {
  const TempFolder folder;
  const std::string path = folder / "list.txt", spare = path + std::string(FileWriter::kTemporarySuffix);
  const auto rewrite = [&](std::string_view bytes) {
    FileWriter file(path, FileWriter::Mode::Rewrite);
    file.Write(bytes);
    file.Commit();
  };
  // Gives 0 for a missing file, so a lost spare would change the set compared below.
  const auto inode = [](const std::string& of) {
    struct stat status{};
    return stat(of.c_str(), &status) == 0 ? status.st_ino : 0;
  };

  // With no older file to replace, the first rewrite leaves no spare. The second turns "first"
  // into one.
  rewrite("first");
  EXPECT_THAT(Files::ListFiles(folder.path()), ElementsAre("list.txt"));
  rewrite("second");
  // A set, because the two names trade inodes at each commit: the pair stays the same while its
  // order flips.
  const std::set<ino_t> inodes = {inode(path), inode(spare)};
  std::string last = "second";
  // Each is written over the one before the last: longer than it, as long, and shorter.
  for (const char* text : {"third, which is longer", "fourth", "fifth"}) {
    // "fifth" lands on the file that held the 22 bytes of the third text, so a missing truncation
    // would leave a tail behind it.
    rewrite(text);
    EXPECT_EQ(Files::Read(path), text);
    EXPECT_EQ(Files::Read(spare), last);
    EXPECT_EQ((std::set<ino_t>{inode(path), inode(spare)}), inodes);
    last = text;
  }

  FileWriter(path, FileWriter::Mode::Rewrite).Write("never committed");
  EXPECT_EQ(Files::Read(path), "fifth");
}

/// What this thread has handed to the system to write, in bytes.
int64_t BytesWrittenByThisThread() {
  const std::string counts = Files::Read("/proc/thread-self/io");
  const size_t at = counts.find("wchar: ");
  // The label is 7 characters long, and stoll stops at the line break after the number.
  return at == std::string::npos ? -1 : std::stoll(counts.substr(at + 7));
}

TEST(FilesTest, ARewriteWritesOnlyWhereItDiffersFromTheSpare) {
  const TempFolder folder;
  const std::string path = folder / "list.txt", spare = path + std::string(FileWriter::kTemporarySuffix);
  const std::string rows(40'000, 'r');
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    /// What the spare holds before the write.
    std::string before;
    // Counts from the first differing byte to the end of the new text. An "s" put in front of
    // 40,000 equal letters costs 40,001 bytes, although most positions still hold the same letter.
    int64_t written;
  };
  const Case cases[] = {
      {"a row added at the end", {rows, "+new]}"}, rows + "]}", 6},
      {"in two writes, with a mark in front", {"\xEF\xBB\xBF", rows + "x"}, "\xEF\xBB\xBF" + rows + "y", 1},
      {"the same text", {rows}, rows, 0},
      {"shorter than the spare", {rows.substr(0, 100)}, rows, 0},
      {"longer than the spare", {rows}, rows.substr(0, 30'000), 10'000},
      {"different from the first byte", {"s" + rows}, rows, 40'001},
      {"into an empty spare", {"new"}, "", 3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // The other way round, the file's own write would take the spare's name.
    Files::Write(path, "the text before");
    Files::Write(spare, each.before);

    // Taken before the writer exists, so that opening, comparing and committing are measured too.
    // Reading the counter adds nothing to it.
    const int64_t before = BytesWrittenByThisThread();
    FileWriter file(path, FileWriter::Mode::Rewrite);
    std::string whole;
    for (const std::string& piece : each.pieces) {
      file.Write(piece);
      whole += piece;
    }
    file.Commit();
    EXPECT_EQ(BytesWrittenByThisThread() - before, each.written);
    EXPECT_EQ(Files::Read(path), whole);
    // The swap has put the replaced text where the spare was.
    EXPECT_EQ(Files::Read(spare), "the text before");
  }
}

TEST(FilesTest, ReadingTellsAbsentFromBroken) {
  const TempFolder folder;
  Files::Write(folder / "file", "0123456789");
  EXPECT_FALSE(Files::ReadIfPresent(folder / "absent"));
  // A folder exists but cannot be read as a file, which is an error and not an absence.
  EXPECT_THAT([&] { Files::ReadIfPresent(folder.path()); }, FailsWith(folder.path()));
  // The slash binds before the plus, so the NUL sits inside the path. Passed on as a C string it
  // would end there and open the existing "file".
  EXPECT_THAT([&] { Files::Read(folder / "file" + '\0' + "more"); }, FailsWith("NUL"));

  const FileReader file(folder / "file");
  EXPECT_EQ(file.ReadAt(8, 2), "89");
  // Offset plus size would overflow 64 bits, so adding them is no way to check this range.
  EXPECT_THROW(file.ReadAt(8, INT64_MAX), Error);
}

TEST(FilesTest, RemovingNeverReachesFurtherThanAsked) {
  const TempFolder folder;
  Files::Write(folder / "kept/file", "x");
  Files::MakeFolder(folder / "doomed");
  ASSERT_EQ(symlink((folder / "kept").c_str(), (folder / "doomed/link").c_str()), 0);
  // Remove leaves a folder with something in it alone and says so by its result.
  EXPECT_FALSE(Files::Remove(folder / "kept"));
  // The link goes, but what it points to stays: kept/file is still listed below.
  EXPECT_TRUE(Files::RemoveFolder(folder / "doomed"));
  EXPECT_THAT(Files::ListFilesRecursively(folder.path()), ElementsAre("kept/file"));
}

TEST(FilesTest, PathsThatLeaveTheirFolderAreKnown) {
  // A backslash is judged both ways. "..\a" leaves if it separates names, and "a\b/../../x" leaves
  // if it does not, since "a\b" is then one name with two steps up after it. A path can stay
  // inside without being plain, as "a/../b" does.
  const struct {
    const char* path;
    bool staysInside, isPlain;
  } cases[] = {
      {"a/b..c", true, true}, {"/a", true, false},         {"a/../b", true, false}, {"./a", true, false},
      {"", true, false},      {"a/../../b", false, false}, {"..\\a", false, false}, {"a\\b/../../x", false, false}};
  for (const auto& each : cases) {
    EXPECT_EQ(Path::StaysInside(each.path), each.staysInside) << each.path;
    EXPECT_EQ(Path::IsPlainRelative(each.path), each.isPlain) << each.path;
  }
}

}  // namespace
}  // namespace motte::test
