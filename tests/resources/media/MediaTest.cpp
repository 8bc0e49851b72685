/*
 * Runs sound banks and video playback end to end, mostly through Lua scripts, and judges them by
 * what can be heard and seen. Sound tests pack a game folder, install its bank in persistent
 * storage, load it and play an event on a chosen sound object. Video tests load generated clips,
 * advance frames by hand and compare pixels with the record of callbacks. A file in persistent
 * storage takes precedence over the packaged one, which several tests use to swap in their own
 * media.
 */
#include "host/assets/Package.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/media/video/VideoPlayer.h"
#include "host/scene/SceneObject.h"
#include "resources/versions/GameVersion.h"
#include "support/MediaFiles.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/ScriptedGame.h"

namespace motte::test {
namespace {

constexpr const char* kBankPath = "CustomDatas/Audio/GeneratedSoundBanks/Android/Main.bnk";

// The volume follows Level along a line from (0, 0) to (1, 1), so a Level of 0.5 gives half
// volume. Level starts at 1, which is why the hum is first heard at full volume.
void WriteSounds(const GameFolder& game) {
  game.Write("Sounds/Main.bank", R"({"parameters": {"Level": 1},
    "events": {"Hum": {"clip": "loops/hum.ogg", "loop": true, "volumeBy": {"Level": [[0, 0], [1, 1]]}}}})");
  game.Write("Sounds/loops/hum.ogg", OggOf({}));
}

TEST(SoundBankManager, AListedBankLoadsOnceItIsInstalledAndSoundsOnTheSoundObject) {
  const GameFolder game;
  WriteSounds(game);
  game.PackAndOpen();
  GameVersion::instance().InitGameVersionConfig();
  const Ears ears;
  Script lua;
  // A voice id of 0 means that nothing plays. The first attempt must give 0 because the bank is
  // still only in the package and has not been copied to persistent storage.
  lua.Run(R"(
    sounds, object = SoundBankManager.instance, Host.SceneObject("Sound")
    function tryHum() sounds:LoadBank("Main") return sounds:playVoice("Hum") end
    setup = object:AddComponent(Host.SoundSetup)
    sounds:setSoundObject(object)
    expect(tryHum(), 0))");

  // The same bytes are installed under two names, so when "Unlisted" fails to load, its name is
  // the cause and not its content.
  for (const std::string name : {"Main", "Unlisted"}) {
    Files::Copy(game.server() + "/" + kBankPath, Roots::persistent + "/" + Text::Replace(kBankPath, "Main", name));
  }
  // Loading an unlisted name, a climbing path or nil must leave "Hum" unplayable, and so must an
  // object without a SoundSetup or no object at all. Level is set to 0 while there is no sound
  // object, and the full volume heard below shows that this does not carry over. Stopping voice 0
  // must not stop the hum.
  lua.Run(R"(
    sounds:LoadBank("Unlisted") sounds:LoadBank("../../../../../../Main") sounds:LoadBank(nil)
    expect(sounds:playVoice("Hum"), 0)
    sounds:setSoundObject(Host.SceneObject("Bare")) expect(tryHum(), 0)
    sounds:setSoundObject(nil) expect(tryHum(), 0) sounds:SetRTPCValue("Level", 0)

    sounds:setSoundObject(object)
    setup.basePath = setup.basePath:gsub("/", "\\")
    id = tryHum()
    expect(sounds:playVoice(""), 0) expect(sounds:playVoice(nil), 0) sounds:stopVoice(0))");
  EXPECT_NEAR(ears.Listen().volume, 1, 0.06);
  lua.Run("sounds:SetRTPCValue('Level', 0.5)");
  ears.Listen(0.5);
  // A parameter change is gradual: the volume is still near 0.75 on this second listen and reaches
  // 0.5 on the next one.
  EXPECT_NEAR(ears.Listen(0.5).volume, 0.75, 0.06);
  EXPECT_NEAR(ears.Listen().volume, 0.5, 0.06);
  lua.Run("sounds:stopVoice(id)");
  EXPECT_LT(ears.Listen().volume, 1e-4F);
}

TEST(SoundBankManager, AGameCopiesLoadsAndPlaysItsMedia) {
  // The order matters: custom data has to be copied before the bank can load, and the event is
  // tried again until the asynchronous load lets it return a voice. The last pixel test runs after
  // the end, so the final green picture must stay in the texture.
  ScriptedGame game(R"(
    local sounds, object, isCopied = SoundBankManager.instance, Host.SceneObject("Sound")
    object:AddComponent(Host.SoundSetup)
    sounds:setSoundObject(object)
    CustomDataControler.instance:StartCustomDataCheck(function() isCopied = true end, function() end)
    await(function() return isCopied end)
    sounds:loadBankAsync("Main")
    await(function() return sounds:playVoice("Hum") ~= 0 end)

    local player, hasEnded = object:AddComponent(Host.VideoPlayer)
    object:AddComponent(CustomMediaPlayerCtrl).OnEnd = function() hasEnded = true end
    player:Load("CustomDatas/Intro.ogv")
    await(function() return not player.isPlaying end)
    assert(hasEnded)
    assert(player.texture:GetPixel(0, 31).g > 0.9))");
  WriteSounds(game);
  game.config = R"("uncompressed": [".ogv"])";
  game.Write("CustomDatas/Intro.ogv", VideoOf(32, 32, {kRed, kGreen}));
  const Program::Outcome outcome = game.Play();
  EXPECT_THAT(outcome, EndsWell());
  EXPECT_THAT(outcome.err, HasSubstr("加载Bank回调：Success"));
}

TEST(SoundBankManager, PackingNamesTheBadFile) {
  const GameFolder game;
  WriteSounds(game);
  // Packing generates this file itself, so one that already lies there is refused. It is removed
  // again below, or the second case would stop at the same error and never reach the bad clip.
  game.Write(kBankPath, "stale");
  EXPECT_THAT([&] { game.Pack(); }, FailsWith("Main.bnk: Packing writes that file from Sounds/Main.bank"));
  game.Remove(kBankPath);
  game.Write("Sounds/Other.bank", R"({"events": {"E": {"clip": "../game.json"}}})");
  EXPECT_THAT([&] { game.Pack(); }, FailsWith("Sounds/Other.bank: events: E: ../game.json: There is no such file"));
}

struct Video : Test {
  Video() {
    // Theora codes frames in blocks of 16 pixels, so a 40 by 36 picture is stored in a 48 by 48
    // frame and has to be cropped. Two equal greens in a row show that a repeated picture still
    // gets its full time.
    Files::Write(Package::storageFolder() + "/Intro.ogv", VideoOf(40, 36, {kRed, kGreen, kGreen, kBlue}));
    lua.Set("object", object);
    lua.Run(R"(
      player = object:AddComponent(Host.VideoPlayer)
      control = object:AddComponent(CustomMediaPlayerCtrl)
      calls = ""
      for _, name in ipairs{"Resize", "Ready", "End", "VideoError", "VideoFirstFrameReady"} do
        control["On" .. name] = function(text) calls, reason = calls .. name .. " ", text end
      end)");
  }

  // Reading the record also empties it, so an expectation covers just the calls made since the
  // previous one.
  std::string TakeCalls() { return lua.Run("local taken = calls calls = '' return taken").AsText(); }
  // Compares two opposite corners, so a flipped or wrongly cropped picture fails too. The
  // tolerance of 12 allows for lossy coding and colour conversion.
  bool Shows(Color color) const {
    const Image picture = object->GetComponent<VideoPlayer>()->texture()->ReadPixels();
    return IsClose(picture.at(0, picture.height() - 1), color, 12) &&
           IsClose(picture.at(picture.width() - 1, 0), kBlack, 12);
  }

  Script lua;
  const Handle<SceneObject> object = SceneObject::Create();
  const LogCapture log;
};

TEST_F(Video, ShowsEachFrameForItsTimeAndCallsBackInOrder) {
  // With game time stopped the video must still advance. Loading itself calls nothing back; the
  // callbacks arrive in the frames that follow.
  lua.Run("Host.Clock.timeScale = 0 player:Load('Intro.ogv')");
  EXPECT_EQ(TakeCalls(), "");
  lua.Run("frames(2) expect(player.texture.width, 40) expect(player.texture.height, 36)");
  EXPECT_EQ(TakeCalls(), "Resize Ready VideoFirstFrameReady ");
  for (const Color color : {kRed, kGreen, kGreen, kBlue}) {
    EXPECT_TRUE(Shows(color));
    // A picture lasts four frames: it is checked at the start, again after three more, and the
    // fourth brings the next one. The four pictures thus take sixteen frames, after which the
    // player has stopped.
    RunFrames(3);
    EXPECT_TRUE(Shows(color));
    EXPECT_EQ(TakeCalls(), "");
    RunFrames();
  }
  lua.Run("expect(player.isPlaying, false) frames(20)");
  EXPECT_EQ(TakeCalls(), "End ");
  EXPECT_TRUE(Shows(kBlue));

  // A slow frame skips pictures, and a loop has no end.
  lua.Run("player.loop = true player:Play() frames()");
  RunFrames(1, 0.4);
  EXPECT_TRUE(Shows(kBlue));
  RunFrames(4);
  EXPECT_TRUE(Shows(kRed));
  // Replaying a loaded video announces its first frame again but not its size or readiness, and
  // going round the loop adds no further call.
  EXPECT_EQ(TakeCalls(), "VideoFirstFrameReady ");
}

TEST_F(Video, ADownloadedFileComesFirstAndItsSoundIsHeard) {
  const Ears ears;
  const Tone tone{.hertz = 500, .seconds = 1};
  Files::Write(Roots::persistent + "/Intro.ogv", VideoOf(32, 32, std::vector(8, kMagenta), &tone));
  // Without automatic playing the load stops after "Ready": no first frame is announced and no
  // sound is heard until Play is called.
  lua.Run("player.autoPlay = false player:Load('Intro.ogv')");
  EXPECT_LT(ears.Listen().volume, 1e-4F);
  EXPECT_EQ(TakeCalls(), "Resize Ready ");
  lua.Run("player:Play()");
  EXPECT_NEAR(ears.Listen().hertz, 500, 10);
  EXPECT_TRUE(Shows(kMagenta));
  object->SetActive(false);
  EXPECT_LT(ears.Listen().volume, 1e-4F);
}

TEST_F(Video, ABadFileIsAnErrorAndNoEnd) {
  const Bytes whole = VideoOf(32, 32, {kRed, kGreen, kBlue});
  Bytes holed = whole;
  // Flips one bit in the last byte before the final Ogg page. The file keeps its length and its
  // last page, so the damage shows up through the page checksum and not as a short file.
  holed[whole.rfind("OggS") - 1] ^= 1;
  const std::pair<Bytes, const char*> cases[] = {{OggOf({}), "no Theora"},
                                                 {whole.substr(0, 100), "cut short"},
                                                 {whole.substr(0, whole.size() - 1), "cut short"},
                                                 {holed, "damaged"}};
  for (const auto& [file, reason] : cases) {
    Files::Write(Roots::persistent + "/Bad.ogv", file);
    // Playing again after the failure must add nothing, so the pattern below allows exactly one
    // VideoError and no End. Which calls come before it depends on how far the file could be read.
    EXPECT_THAT(lua.Run("player:Load('Bad.ogv') frames(30) player:Play() frames(30) return reason").AsText(),
                HasSubstr(reason));
    EXPECT_THAT(TakeCalls(), MatchesRegex("(Resize )?(Ready VideoFirstFrameReady )?VideoError "));
  }
  // Without a script handler the error goes to the log instead. The path climbs out of the storage
  // folder and is reported as missing.
  lua.Run("control.OnVideoError = nil player:Load('../assets/Intro.ogv') frames(3)");
  EXPECT_EQ(log.Count("no such file"), 1);
}

TEST_F(Video, CallbacksMayDoAnythingToThePlayer) {
  Files::Write(Roots::persistent + "/Next.ogv", VideoOf(16, 16, {kMagenta}));
  // The resize callback starts another load, so the rest of the first clip's calls must be
  // dropped: one Ready is recorded, not two. The end callback destroys the object that is calling
  // it. The last line adds the control to an object without a player, which must not log anything.
  lua.Run(R"(
    control.OnResize = function() control.OnResize = nil player:Load("Next.ogv") end
    control.OnEnd = function() object:DestroyNow() end
    player:Load("Intro.ogv")
    frames(10)

    Host.SceneObject():AddComponent(CustomMediaPlayerCtrl).OnEnd = print)");
  EXPECT_EQ(TakeCalls(), "Ready VideoFirstFrameReady ");
  EXPECT_FALSE(object);
  EXPECT_EQ(log.text(), "");
}

}  // namespace
}  // namespace motte::test
