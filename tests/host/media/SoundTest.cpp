#include <fmt/format.h>
#include <unistd.h>

#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/media/sound/SoundBanks.h"
#include "host/media/sound/Sounds.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "support/MediaFiles.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

MATCHER_P2(IsTone, hertz, volume, "") {
  *result_listener << arg.hertz << " Hz at " << arg.volume;
  return std::abs(arg.hertz - hertz) < 10 && std::abs(arg.volume - volume) < 0.06;
}

MATCHER(IsSilence, "") {
  *result_listener << "at " << arg.volume;
  return arg.volume < 1e-4F;
}

std::unique_ptr<ClipReader> Open(Bytes file) {
  return ClipReader::Open(std::make_shared<const Bytes>(std::move(file)));
}

Bytes BankOf(std::string_view source) {
  return SoundBank::Encode(source, [](const std::string& path) {
    if (path == "long.ogg") return OggOf({.hertz = 300, .seconds = 3});
    return path == "short.wav" ? WavOf({.seconds = 0.5}) : path == "empty.wav" ? WavOf({.seconds = 0}) : "text";
  });
}

struct Sound : Test {
  Sound() {
    Files::Write(path, BankOf(R"({"parameters": {"Level": 100, "Speed": 0}, "events": {
      "Beep": {"clip": "short.wav", "volume": 0.5, "pitch": 2},
      "Mute": {"clip": "short.wav", "volume": 0},
      "Song": {"clip": "long.ogg"},
      "Hum": {"clip": "short.wav", "loop": true, "volumeBy": {"Level": [[0, 0], [100, 1]]},
              "pitchBy": {"Speed": [[0, 1], [1, 1.5], [2, 3]]}}}})"));
    EXPECT_EQ(SoundBanks::instance().Load(path), BankResult::Success);
  }

  const std::string path = Roots::persistent + "/Main.bnk";
  Sounds& sounds = Sounds::instance();
  SceneObject& owner = *SceneObject::Create();
};

TEST(ClipReader, EveryFormatGivesTheSameSamplesAlsoAfterRewinding) {
  const Tone tone{.seconds = 0.2, .channels = 2};
  for (const Bytes& file :
       {WavOf(tone, 8), WavOf(tone), WavOf(tone, 24), WavOf(tone, 32), WavOf(tone, 32, true), OggOf(tone)}) {
    const auto reader = Open(file);
    EXPECT_EQ(reader->channels(), 2);
    EXPECT_EQ(reader->rate(), Tone::kRate);
    for (int round = 0; round < 2; ++round, reader->Rewind()) {
      std::array<int16_t, 500> piece{};
      int position = 0;
      float error = 0;
      while (const size_t count = reader->Read(piece)) {
        for (size_t i = 0; i < count; ++i) error += std::abs(piece[i] / 32768.0F - tone.at(position++ / 2));
      }
      EXPECT_EQ(position, tone.frameCount() * 2);
      EXPECT_LT(error / position, 0.01F) << file.size();
    }
  }
}

TEST(ClipReader, RefusesWhatItCannotPlay) {
  EXPECT_THAT([] { Open(WavOf({.channels = 3})); }, FailsWith("3 channels"));
  EXPECT_THAT([] { Open(WavOf({}, 64)); }, FailsWith("neither plain"));
  EXPECT_THAT([] { Open(WavOf({}).substr(0, 30)); }, FailsWith("cut short"));
  EXPECT_THAT([] { Open(OggOf({}).substr(0, 300)); }, FailsWith("no Vorbis"));
}

TEST(SoundBank, ABadSourceIsRefusedWithThePlaceOfTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"volume": 1})", R"(events: E: "clip" is missing)"},
      {R"({"clip": "notes.txt"})", "events: E: notes.txt: It is neither"},
      {R"({"clip": "empty.wav"})", "no samples"},
      {R"({"clip": "short.wav", "lop": true})", "lop"},
      {R"({"clip": "short.wav", "volume": 2})", "volume: Expected 0 to 1"},
      {R"({"clip": "short.wav", "volumeBy": {"Q": [[0, 1]]}})", "volumeBy: Q: It is not among"},
      {R"({"clip": "short.wav", "pitchBy": {"P": []}})", "at least one point"},
      {R"({"clip": "short.wav", "pitchBy": {"P": [[1, 1], [1, 2]]}})", "must rise"},
  };
  for (const auto& each : cases) {
    const std::string source = fmt::format(R"({{"parameters": {{"P": 0}}, "events": {{"E": {}}}}})", each.first);
    EXPECT_THAT([&] { BankOf(source); }, FailsWith(each.second));
  }
}

TEST_F(Sound, AnEventPlaysOnceAtItsVolumeAndPitch) {
  const Ears ears;
  const LogCapture log;
  EXPECT_EQ(sounds.Post("Boop", owner), 0);
  EXPECT_EQ(log.Count("\"Boop\""), 1);
  EXPECT_NE(sounds.Post("Beep", owner), 0);
  EXPECT_THAT(ears.Listen(), IsTone(880, 0.5));
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(Sound, ALongClipIsStreamedToItsEndThroughAStallAndAPause) {
  const Ears ears;
  sounds.Post("Song", owner);
  EXPECT_THAT(ears.Mix(1), IsTone(300, 1));
  EXPECT_THAT(ears.Mix(1), IsSilence());
  FrameLoop::SetPaused(true);
  EXPECT_THAT(ears.Listen(), IsSilence());
  FrameLoop::SetPaused(false);
  EXPECT_THAT(ears.Listen(2), IsTone(300, 1));
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(Sound, ALoopEndsByItsIdOrWithItsObject) {
  const Ears ears;
  const PlayingId first = sounds.Post("Hum", owner);
  EXPECT_THAT(ears.Listen(3), IsTone(440, 1));
  sounds.Stop(first);
  EXPECT_THAT(ears.Listen(), IsSilence());

  sounds.Post("Hum", owner);
  sounds.Stop(first);
  // Far more than can play at once: the loop outlasts them.
  for (int i = 0; i < 300; ++i) sounds.Post("Mute", owner);
  EXPECT_THAT(ears.Listen(), IsTone(440, 1));
  owner.DestroyNow();
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(Sound, ParametersGlideOnTheirOwnObject) {
  const Ears ears;
  sounds.Post("Hum", owner);
  sounds.SetParameter("Level", 0, *SceneObject::Create(), 0);
  EXPECT_THAT(ears.Listen(), IsTone(440, 1));

  sounds.SetParameter("Level", 0, owner, 4);
  ears.Listen(2);
  EXPECT_THAT(ears.Listen(), IsTone(440, 0.5));
  // A new glide starts where the last one has got to.
  sounds.SetParameter("Level", 100, owner, 100);
  sounds.SetParameter("Speed", 1.5F, owner, 0);
  EXPECT_THAT(ears.Listen(), IsTone(990, 0.44));
  sounds.SetParameter("Speed", 50, owner, 0);
  EXPECT_THAT(ears.Listen(), IsTone(1320, 0.44));
  EXPECT_THAT([&] { sounds.SetParameter("Level", NAN, owner, 0); }, FailsWith("finite"));
}

TEST_F(Sound, ScriptsTurnTheListenerDownAndPauseIt) {
  const Ears ears;
  Script lua;
  sounds.Post("Song", owner);
  lua.Run("Host.AudioListener.volume = 0.25");
  EXPECT_THAT(ears.Listen(), IsTone(300, 0.25));
  lua.Run("Host.AudioListener.pause = true");
  EXPECT_THAT(ears.Listen(4), IsSilence());
  lua.Run("Host.AudioListener.pause = false Host.AudioListener.volume = 7 expect(Host.AudioListener.volume, 1)");
  EXPECT_THAT(ears.Listen(), IsTone(300, 1));
}

TEST_F(Sound, ANewFileReplacesItsBankAndABadOneDoesNot) {
  const Ears ears;
  SoundBanks& banks = SoundBanks::instance();
  sounds.Post("Song", owner);
  EXPECT_EQ(banks.Load(path + "x"), BankResult::FileNotFound);
  Files::Write(path, Files::Read(path).substr(0, 500));
  EXPECT_EQ(banks.Load(path), BankResult::InvalidFile);
  EXPECT_TRUE(banks.FindEvent("Song"));

  Files::Write(path, BankOf(R"({"events": {"New": {"clip": "short.wav"}}})") + Bytes(40, '\0'));
  std::optional<BankResult> result;
  banks.LoadInBackground(path, [&](BankResult given) {
    EXPECT_TRUE(MainThread::IsCurrent());
    result = given;
  });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, BankResult::Success);
  EXPECT_TRUE(banks.FindEvent("New"));
  EXPECT_FALSE(banks.FindEvent("Song"));
  EXPECT_THAT(ears.Listen(1.5), IsTone(300, 1));
}

TEST_F(Sound, WithoutADeviceItSaysSoOnceAndPlaysOn) {
  // The sound library reads its drivers once a process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const LogCapture log;
        const PlayingId first = sounds.Post("Hum", owner);
        RunFrames(2);
        const PlayingId second = sounds.Post("Hum", owner);
        _exit(second != 0 && second != first && log.Count("no sound device") == 1 ? 0 : 1);
      },
      ExitedWithCode(0), "");
}

TEST_F(Sound, AHeadlessRunDoesNotLookForADevice) {
  setenv("ALSOFT_DRIVERS", "none", 1);
  Settings::Set("headless", "true");
  const LogCapture log;
  EXPECT_NE(sounds.Post("Hum", owner), 0);
  EXPECT_EQ(log.text(), "");
}

TEST_F(Sound, TheDeviceLeavesNoThreadBehind) {
  // The tests' silent driver mixes on a thread of its own, as one for real speakers does.
  const auto threadCount = [] { return Files::ListFolders("/proc/self/task").size(); };
  // The shutdown ends the process's devices for good, so it runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // A sanitizer starts a thread of its own along with the first one.
        Thread idle;
        idle.Start("idle", [](const std::stop_token& stop) { Thread::Sleep(stop, std::chrono::hours(1)); });
        const size_t before = threadCount();
        sounds.Post("Hum", owner);
        RunFrames(10);
        if (threadCount() <= before) _exit(2);
        FrameLoop::Shutdown();
        _exit(WaitUntil([&] { return threadCount() < before; }) ? 0 : 3);
      },
      ExitedWithCode(0), "");
}

}  // namespace
}  // namespace motte::test
