/*
 * Checks how sound banks and other custom data get from the package into the persistent folder,
 * and how audio files are padded. The fixture packs four small banks, opens the package and loads
 * the version list, then defines a Lua check function whose callbacks append progress and
 * completion to one global text, story. A test starts a check from Lua, waits until story ends in
 * "done.", and compares the text and the files on disk. The padding test stands apart from the
 * fixture and works on the packaged folder directly.
 */
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "platform/PlatformManager.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/install/CustomDataControler.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/versions/GameVersion.h"
#include "support/GameFolder.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

const std::string kBanks = "CustomDatas/Audio/GeneratedSoundBanks/Android/";

class CustomDataControlerTest : public Test {
 protected:
  CustomDataControlerTest() {
    // Must be set before PackAndOpen builds the package. far.bnk is on demand, so a plain check
    // copies three of the four banks.
    game.config = R"("uncompressed": ["b.bnk"], "onDemand": ["far.bnk"])";
    game.PackAndOpen();
    PlatformManager::instance().InitPlatformInfo();
    StreamingFileUtil::InitStreamPath();
    PersistentFileUtil::InitPersistentPath();
    GameVersion::instance().InitGameVersionConfig();
    lua.Run(R"(
      story = ""
      function check(name)
        CustomDataControler.instance:StartCustomDataCheck(
          function() story = story .. name .. " done." end,
          function(p) story = story .. name .. p.curCompleteAsynNum .. "/" .. p.allAsynNum .. " " end)
      end)");
  }

  // Returns the story and empties it in one Lua chunk, so that a second check in the same test
  // starts from an empty text.
  std::string StoryOnceDone() {
    EXPECT_TRUE(RunUntil([&] { return lua.Run("return story").AsText().ends_with("done."); }));
    return lua.Run("local told = story story = '' return told").AsText();
  }
  static std::string Copied(const char* name) {
    return Files::ReadIfPresent(Roots::persistent + "/" + kBanks + name).value_or("none");
  }

  GameFolder game{
      {{kBanks + "a.bnk", "A"}, {kBanks + "b.bnk", "B"}, {kBanks + "c.bnk", "C"}, {kBanks + "far.bnk", "F"}}};
  Script lua;
};

TEST_F(CustomDataControlerTest, CopiesWhatIsMissingAndOverwritesNothing) {
  lua.Run("check('')");
  // Each progress step ends in a space and the completion text begins with one, hence the two
  // spaces before "done."
  EXPECT_EQ(StoryOnceDone(), "1/3 2/3 3/3  done.");
  EXPECT_EQ(Copied("a.bnk") + Copied("b.bnk") + Copied("c.bnk") + Copied("far.bnk"), "ABCnone");

  PersistentFileUtil::WriteFile(kBanks + "a.bnk", "updated");
  // With nothing missing, the completion callback runs before StartCustomDataCheck returns, so the
  // same chunk can already read the story.
  lua.Run("check('again') expect(story, 'again done.')");
  EXPECT_EQ(Copied("a.bnk"), "updated");
  lua.Run(
      "fails('required', CustomDataControler.instance.StartCustomDataCheck, CustomDataControler.instance, print, nil)");
}

TEST_F(CustomDataControlerTest, CopiesLooseFilesThatAreNoSoundBanks) {
  game.Write("CustomDatas/News/today.txt", "news");
  // Left out by its file name although it lies in another folder: six files are packed, and
  // without the two named far.bnk four remain.
  game.Write("CustomDatas/News/far.bnk", "on demand");
  game.PackAndOpen();
  GameVersion::instance().InitGameVersionConfig();
  lua.Run("check('')");
  EXPECT_EQ(StoryOnceDone(), "1/4 2/4 3/4 4/4  done.");
  EXPECT_EQ(Files::ReadIfPresent(Roots::persistent + "/CustomDatas/News/today.txt"), "news");
  EXPECT_THAT(PersistentFileUtil::ReadFile("ABAsset/Version.txt"), HasSubstr("today.txt"));
}

TEST_F(CustomDataControlerTest, AFileThatFailsIsLeftForTheNextRun) {
  const std::string packaged = StreamingFileUtil::folder() + "/" + kBanks + "b.bnk";
  // The changed content makes this copy fail. It still counts as a step, but no file is left
  // behind, so the next run finds just this one missing: 1/1.
  Files::Write(packaged, "wrong");
  lua.Run("check('')");
  EXPECT_EQ(StoryOnceDone(), "1/3 2/3 3/3  done.");
  EXPECT_EQ(Copied("b.bnk") + Copied("c.bnk"), "noneC");

  Files::Write(packaged, "B");
  lua.Run("check('')");
  EXPECT_EQ(StoryOnceDone(), "1/1  done.");
}

TEST_F(CustomDataControlerTest, TheFilesCopiedAreListedEvenWhenTheLastOneFails) {
  Files::Write(StreamingFileUtil::folder() + "/" + kBanks + "c.bnk", "wrong");
  lua.Run("check('')");
  EXPECT_EQ(StoryOnceDone(), "1/3 2/3 3/3  done.");
  DecompressionAndWriteFileUtil::Drain();
  const std::string installed = PersistentFileUtil::ReadFile("ABAsset/Version.txt");
  EXPECT_THAT(installed, AllOf(HasSubstr(kBanks + "a.bnk"), HasSubstr(kBanks + "b.bnk")));
  EXPECT_THAT(installed, Not(HasSubstr(kBanks + "c.bnk")));
}

TEST_F(CustomDataControlerTest, ANewRunTakesThePlaceOfTheOneUnderWay) {
  // With c.bnk in place two files are missing. If the old run has already written one, the new run
  // counts 1/1, otherwise 1/2 and 2/2. Neither text may contain a step or completion of the old
  // run.
  PersistentFileUtil::WriteFile(kBanks + "c.bnk", "C");
  lua.Run("check('old')");
  // The worker may have written the old run's first file by now.
  lua.Run("check('new')");
  EXPECT_THAT(StoryOnceDone(), AnyOf("new1/2 new2/2 new done.", "new1/1 new done."));
  EXPECT_EQ(Copied("a.bnk") + Copied("b.bnk"), "AB");
}

TEST(AudioPaddingTest, PadsOnceHoweverOftenItRuns) {
  // The codes of these two characters add up to 4, so the pad is 3 bytes long.
  const GameFolder game;
  game.Write("Resources/AliasNameExt.txt", "\x01\x03");
  game.PackAndOpen();
  const std::string folder = StreamingFileUtil::folder() + "/CustomDatas/Audio/";
  for (const char* name : {"Init.bnk", "sub/hit.wem", "notes.txt"}) Files::Write(folder + name, "sound");
  // The name says that one byte of padding is present. Dropping the "?" and adding three zero
  // bytes gives 5 + 3 = 8 bytes under the name music_3.bnk.
  Files::Write(folder + "music_1.bnk", "sound?");

  // The second pass meets names that already end in _3 and must leave the same names and bytes.
  for (int run = 0; run < 2; ++run) {
    CustomDataControler::AudioFileConfusion();
    ASSERT_THAT(Files::ListFilesRecursively(folder),
                ElementsAre("Init.bnk", "music_3.bnk", "notes.txt", "sub/hit_3.wem"));
    EXPECT_EQ(Files::Read(folder + "Init.bnk"), "sound");
    for (const char* name : {"music_3.bnk", "sub/hit_3.wem"}) {
      // The length is given because a plain literal would end at its first zero byte.
      EXPECT_EQ(Files::Read(folder + name), std::string("sound\0\0\0", 8));
    }
  }

  // The number in the name says how many bytes to cut, so hit_2 loses two. Names with no number, a
  // non-number, a negative one, or 6 for a text of 5 bytes are errors, while Init.bnk passes
  // through unchanged.
  Script().Run(R"(
    expect(CustomDataControler.GetAliasNameExt(), "_3")
    expect(CustomDataControler.AudioFileUnConfusion("sound\0\0", "hit_2.wem"), "sound")
    expect(CustomDataControler.AudioFileUnConfusion("sound", "Init.bnk"), "sound")
    for _, name in ipairs{"hit.wem", "hit_x.wem", "hit_6.wem", "hit_-1.wem"} do
      fails("no pad", CustomDataControler.AudioFileUnConfusion, "sound", name)
    end)");
}

}  // namespace
}  // namespace motte::test
