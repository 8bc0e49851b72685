// The first-run extraction in the real program, under the faults that it must survive.

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "host/core/Text.h"
#include "host/files/Files.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/versions/Serialization.h"
#include "support/Noise.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr std::string_view kExtracts = "开始解压文件";

class FirstStartTest : public Test {
 protected:
  FirstStartTest() {
    for (unsigned i = 0; i < 6; ++i) game.Write(fmt::format("ResourcesData/Blobs/{}.bytes", i), Noise(100'000, i));
    game.config = R"("archiveParts": 2)";
    game.Pack();
  }

  // The tests treat VersionTime.txt as the sign of a finished installation. A refused start must
  // not leave it behind, and whenever it exists after an interruption, everything else has to be
  // in place too.
  bool isMarkedInstalled() const { return Files::IsFile(game.data() + "/ABAsset/VersionTime.txt"); }

  /// The list, the record and every archived bundle are there, and nothing else of the archive is.
  void ExpectWholeInstall() const {
    // The list inside the package is the reference. The installed copy must equal it byte for byte
    // after a leading byte order mark, so a half-written list fails here.
    const std::string list = Files::Read(game.app() + "/resources/Version.txt");
    EXPECT_EQ(Files::ReadIfPresent(game.data() + "/ABAsset/Version.txt"), std::string(Text::kByteOrderMark) + list);
    EXPECT_TRUE(Files::IsFile(game.data() + "/ABAsset/PackageVersion.txt"));
    for (const auto& row : Serialization::FromJson(list).abList) {
      if (row->pathName == "ABAsset") continue;
      EXPECT_TRUE(PersistentFileUtil::HasMD5(game.data() + "/ABAsset/" + row->guidName, row->md5)) << row->pathName;
    }
    // The copied parts and the decoded archive share this prefix, as in ABAsset.pkglzma_1, so one
    // check covers any leftover of either.
    EXPECT_THAT(Files::ListFiles(game.data()), Each(Not(StartsWith("ABAsset.pkg"))));
  }

  // Plays on the data folder exactly as the previous start left it. Tests call it after each fault
  // to prove that the remains neither block the next start nor end up in its result. The output
  // comes from the game's script, so the start got past the installation.
  void ExpectNextStartRuns() const {
    const Program::Outcome outcome = game.Play();
    EXPECT_THAT(outcome, EndsWell());
    EXPECT_EQ(outcome.out, "started\n");
    EXPECT_TRUE(isMarkedInstalled());
    ExpectWholeInstall();
  }

  // The reason must be the very end of the error output, so a longer message with a cause such as
  // "Disk full" doesn't match the shorter reason. Empty output shows that the script never ran.
  void ExpectRefusal(const Program::Outcome& outcome, std::string_view reason) const {
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
    EXPECT_THAT(outcome.err, EndsWith(fmt::format("The game cannot start: {}\n", reason)));
    EXPECT_EQ(outcome.out, "");
    EXPECT_FALSE(isMarkedInstalled());
  }

  // Must stay above part, whose initialiser calls game.app(); members are initialised in the order
  // of their declaration.
  ScriptedGame game{"print('started')"};
  const std::string part = game.app() + "/assets/ABAsset.pkglzma_1";
};

TEST_F(FirstStartTest, OnlyTheFirstStartAndANewerPackageExtract) {
  EXPECT_THAT(game.Play().err, HasSubstr(kExtracts));
  ExpectWholeInstall();
  EXPECT_THAT(game.Play().err, Not(HasSubstr(kExtracts)));

  // The whole-install check reads the list of the new package, so the bundle that holds blob 0
  // must have been replaced; the old one would fail its hash.
  game.version = "1.0.1";
  game.Write("ResourcesData/Blobs/0.bytes", "newer");
  game.Pack();
  ExpectNextStartRuns();
}

/// Its parameter says after how many changes of the data folder the signal is sent.
class InterruptedStartTest : public FirstStartTest, public WithParamInterface<std::tuple<int, int>> {};

TEST_P(InterruptedStartTest, TheNextStartInstallsAndRuns) {
  const auto [signal, changes] = GetParam();
  // Non-blocking, because the loop also reads after a poll that timed out. That read returns -1
  // and the event loop below is skipped.
  const int watcher = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  const auto watch = [&](const std::string& folder) {
    inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE);
  };
  // Watched before the program starts, so that its first changes are counted.
  watch(game.data());

  Program first(game.RunArguments());
  // A count that is never reached ends the loop through hasEnded, and the case then covers a start
  // that ran to its end.
  for (int seen = 0; seen < changes && !first.hasEnded();) {
    pollfd ready{.fd = watcher, .events = POLLIN};
    poll(&ready, 1, 20);
    // The folder doesn't exist at first and adding the watch fails until it does, so each round
    // tries again. Repeating it for a watched folder changes nothing.
    watch(game.data() + "/ABAsset");
    alignas(inotify_event) char events[4096];
    const ssize_t size = read(watcher, events, sizeof(events));
    for (ssize_t at = 0; at < size; ++seen) {
      // Events vary in length: a fixed header and then len bytes of name. One read may return
      // several, so seen can pass the wanted count before the signal goes out.
      at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(events + at)->len);
    }
  }
  first.Signal(signal);
  close(watcher);

  const Program::Outcome outcome = first.Wait();
  // A killed program reports 128 + 9 = 137. There is no 128 + SIGTERM here, so a program that is
  // asked to quit has to end with 0 by itself.
  EXPECT_THAT(outcome.exitCode, AnyOf(0, 128 + SIGKILL)) << outcome.err;
  if (isMarkedInstalled()) ExpectWholeInstall();
  ExpectNextStartRuns();
}

// A first start of this game makes some 45 changes.
INSTANTIATE_TEST_SUITE_P(Killed, InterruptedStartTest, Combine(testing::Values(SIGKILL), Range(1, 46, 2)));
// Range leaves out its end, so this sends SIGTERM after 12, 20, 28, 36 and 44 changes.
INSTANTIATE_TEST_SUITE_P(Quit, InterruptedStartTest, Combine(testing::Values(SIGTERM), Range(12, 52, 8)));

TEST_F(FirstStartTest, ATruncatedOrMissingPartIsRefused) {
  const std::string sound = Files::Read(part);
  // A single missing byte must be noticed while copying, before any decoding.
  Files::Write(part, sound.substr(0, sound.size() - 1));
  ExpectRefusal(game.Play(), "The archive cannot be copied out of the package");
  Files::Remove(part);
  ExpectRefusal(game.Play(), "The archive cannot be copied out of the package");

  Files::Write(part, sound);
  ExpectNextStartRuns();
}

TEST_F(FirstStartTest, ADamagedPartIsRefused) {
  const std::string sound = Files::Read(part);
  // In the properties, in the stated size, and in the data.
  for (const size_t place : {size_t{0}, size_t{11}, sound.size() / 2}) {
    SCOPED_TRACE(place);
    // Each round damages a fresh copy in one bit. The length stays right, so the copying succeeds
    // and the decoding has to find the fault.
    std::string damaged = sound;
    damaged[place] ^= 0x10;
    Files::Write(part, damaged);
    ExpectRefusal(game.Play(), "The archive cannot be decoded");
  }

  Files::Write(part, sound);
  ExpectNextStartRuns();
}

TEST_F(FirstStartTest, TooLittleSpaceIsRefused) {
  // 104857600 bytes are 100 * 1024 * 1024, the 100MB of the message. The next start goes without
  // the setting and must install.
  ExpectRefusal(game.Play({"--set", "device.freeSpace=104857600"}),
                "Installing needs 250MB of free space, and there are 100MB");
  ExpectNextStartRuns();
}

TEST_F(FirstStartTest, ADiskThatFillsUpIsRefused) {
  // A limit on the size of files, which the program inherits, stands in for the full disk.
  const auto playWithRoomFor = [&](rlim_t bytes) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit tight{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    Program program(game.RunArguments());
    // The limit holds for this test process too, so it is lifted as soon as the program has
    // started with its own copy.
    setrlimit(RLIMIT_FSIZE, &usual);
    return program.Wait();
  };
  // The smaller limit already stops the copying of a part. The larger one lets the parts through
  // and stops the bigger decoded output. Going past it raises SIGXFSZ, which by default kills a
  // process, yet exit code 1 is demanded.
  ExpectRefusal(playWithRoomFor(50'000), "The archive cannot be copied out of the package: Disk full");
  ExpectRefusal(playWithRoomFor(250'000), "The archive cannot be decoded: Disk full");
  ExpectNextStartRuns();
}

}  // namespace
}  // namespace motte::test
