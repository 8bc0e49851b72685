/*
 * Tests sound from clip decoding to the finished mix, mostly by listening. Bank sources are
 * written as JSON, encoded together with generated tones, saved and loaded into SoundBanks; Sounds
 * then plays their events by name on scene objects. Ears renders the mix and reports its pitch and
 * the volume of each side, so checks are made on what would be heard. Banks, sounds and settings
 * are reached through process-wide objects, and the fixture loads its bank again for each test.
 * The last tests cover runs without a device, headless, mixed in memory and shut down.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "host/assets/Envelope.h"
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/media/sound/SoundBanks.h"
#include "host/media/sound/SoundEmitter.h"
#include "host/media/sound/SoundListener.h"
#include "host/media/sound/Sounds.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "support/MediaFiles.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// Allows 10 Hz and 0.06 of volume either way, which keeps the tones used here, 300, 440 and 660 Hz
// and their multiples, well apart.
MATCHER_P2(IsTone, hertz, volume, "") {
  *result_listener << arg.hertz << " Hz at " << arg.volume;
  return std::abs(arg.hertz - hertz) < 10 && std::abs(arg.volume - volume) < 0.06;
}

// Looks at the volume alone, because silence has no pitch to compare.
MATCHER(IsSilence, "") {
  *result_listener << "at " << arg.volume;
  return arg.volume < 1e-4F;
}

std::unique_ptr<ClipReader> Open(Bytes file) {
  return ClipReader::Open(std::make_shared<const Bytes>(std::move(file)));
}

// Encode asks the callback for the bytes behind each path that the source names. A path it does
// not know, such as notes.txt, gets bytes that are no clip, and empty.wav is a proper file with no
// samples; the tests for refused sources use both.
Bytes BankOf(std::string_view source) {
  return SoundBank::Encode(source, [](const std::string& path) {
    if (path == "long.ogg") return OggOf({.hertz = 300, .seconds = 3});
    if (path == "high.wav") return WavOf({.hertz = 660, .seconds = 0.5, .channels = 2});
    return path == "short.wav" ? WavOf({.seconds = 0.5}) : path == "empty.wav" ? WavOf({.seconds = 0}) : "text";
  });
}

struct Sound : Test {
  // Runs after the members below have been initialized, so the path is ready here. Level starts at
  // 100 and Speed at 0, hence Hum first sounds at full volume and unchanged pitch.
  Sound() {
    Files::Write(path, BankOf(R"({"parameters": {"Level": 100, "Speed": 0},
      "states": {"Weather": ["Dry", "Rain"]}, "switches": {"Surface": ["Stone", "Grass", "Water"]}, "events": {
      "Beep": {"clip": "short.wav", "volume": 0.5, "pitch": 2},
      "Buzz": {"clip": "short.wav", "loop": true, "minDistance": 2, "maxDistance": 12},
      "Wind": {"state": "Weather", "clips": {"Rain": "high.wav"}, "clip": "short.wav", "loop": true},
      "Step": {"switch": "Surface", "clips": {"Stone": "short.wav", "Grass": "high.wav"}, "loop": true},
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

/// A listener at the origin that faces along z, and an emitter.
struct PlacedSound : Sound {
  // The emitter is what gives the object's sounds a place; without one they play alike in both
  // speakers.
  PlacedSound() { speaker.AddComponent<SoundEmitter>(); }

  void Place(Vector3 position) const { speaker.transform().SetPosition(position); }

  SceneObject& ear = *SceneObject::Create("Ear");
  Handle<SoundListener> listener = ear.AddComponent<SoundListener>();
  SceneObject& speaker = *SceneObject::Create("Speaker");
};

TEST(ClipReader, EveryFormatGivesTheSameSamplesAlsoAfterRewinding) {
  const Tone tone{.seconds = 0.2, .channels = 2};
  for (const Bytes& file :
       {WavOf(tone, 8), WavOf(tone), WavOf(tone, 24), WavOf(tone, 32), WavOf(tone, 32, true), OggOf(tone)}) {
    const auto reader = Open(file);
    EXPECT_EQ(reader->channels(), 2);
    EXPECT_EQ(reader->rate(), Tone::kRate);
    // Rewind runs between the rounds as part of the loop step, so the second round has to give the
    // same samples from the start.
    for (int round = 0; round < 2; ++round, reader->Rewind()) {
      std::array<int16_t, 500> piece{};
      int position = 0;
      float error = 0;
      while (const size_t count = reader->Read(piece)) {
        // Samples of the two channels alternate, so position / 2 is the frame number: samples 6
        // and 7 both belong to frame 3. Dividing by 32768 brings 16-bit samples into the range of
        // the tone.
        for (size_t i = 0; i < count; ++i) error += std::abs(piece[i] / 32768.0F - tone.at(position++ / 2));
      }
      EXPECT_EQ(position, tone.frameCount() * 2);
      // The mean error leaves room for the coarse steps of 8 bits and for Vorbis, which does not
      // keep samples exactly.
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
  // Each pair holds the body of an event and a part of the message it must cause. The messages
  // lead to the fault by name, as in event E, then "clips", then the value x.
  const std::pair<const char*, const char*> events[] = {
      {R"({"volume": 1})", R"(events: E: "clip" is missing)"},
      {R"({"clip": "notes.txt"})", "events: E: notes.txt: It is neither"},
      {R"({"clip": "empty.wav"})", "no samples"},
      {R"({"clip": "short.wav", "lop": true})", "lop"},
      {R"({"clip": "short.wav", "volume": 2})", "volume: Expected 0 to 1"},
      {R"({"clip": "short.wav", "volumeBy": {"Q": [[0, 1]]}})", "volumeBy: Q: It is not among"},
      {R"({"clip": "short.wav", "pitchBy": {"P": []}})", "at least one point"},
      {R"({"clip": "short.wav", "pitchBy": {"P": [[1, 1], [1, 2]]}})", "must rise"},
      {R"({"clip": "short.wav", "minDistance": 5, "maxDistance": 5})", "maxDistance must be greater"},
      {R"({"clip": "short.wav", "maxDistance": -1})", "maxDistance: Expected 0 to"},
      {R"({"state": "S", "switch": "W", "clips": {}})", "not by both"},
      {R"({"clip": "short.wav", "clips": {"a": "short.wav"}})", R"("clips" needs a "state")"},
      {R"({"state": "W", "clips": {}})", "E: state: It is not among the bank's states"},
      {R"({"switch": "S", "clips": {}})", "E: switch: It is not among the bank's switches"},
      {R"({"state": "S"})", R"(E: "clips" is missing)"},
      {R"({"state": "S", "clips": {"c": "short.wav"}})", "clips: c: It is not among the values of S"},
      {R"({"switch": "W", "clips": {"x": "notes.txt"}})", "clips: x: notes.txt: It is neither"},
  };
  for (const auto& [event, fault] : events) {
    // Doubled braces come out of the formatter as single ones. The event can refer to parameter P,
    // state S with a and b, and switch W with x; naming W as a state must therefore fail although
    // W exists.
    const std::string source = fmt::format(
        R"({{"parameters": {{"P": 0}}, "states": {{"S": ["a", "b"]}}, "switches": {{"W": ["x"]}},
            "events": {{"E": {}}}}})",
        event);
    EXPECT_THAT([&] { BankOf(source); }, FailsWith(fault));
  }
  // These faults lie outside the events, so the sources leave the events out.
  EXPECT_THAT([] { BankOf(R"({"states": {"S": []}})"); }, FailsWith("states: S: Expected at least one value"));
  EXPECT_THAT([] { BankOf(R"({"switches": {"W": ["x", "x"]}})"); }, FailsWith(R"(switches: W: "x" is given twice)"));
}

TEST(SoundBank, AFileWrittenBeforeStatesSwitchesAndDistancesStillLoads) {
  // The layout of a file as it has always been: the source, then the path and the bytes of each clip.
  Bytes body;
  // The file is put together by hand and not by BankOf, so that a change to the encoder cannot
  // change the old layout along with it.
  Envelope::PutText(body, R"({"parameters":{"Level":50},"events":{"Old":{"clip":"a.wav","loop":true,"volume":0.5,)"
                          R"("volumeBy":{"Level":[[0,0],[100,1]]}}}})");
  Envelope::PutText(body, "a.wav");
  Envelope::PutText(body, WavOf({.seconds = 0.1}));
  const std::string path = Roots::persistent + "/Old.bnk";
  Files::Write(path, Envelope::Seal(SoundBank::kSignature, body));

  ASSERT_EQ(SoundBanks::instance().Load(path), BankResult::Success);
  const SoundEvent& event = *SoundBanks::instance().FindEvent("Old");
  EXPECT_FALSE(event.choice);
  EXPECT_EQ(event.minDistance, SoundEvent::kDefaultMinDistance);
  EXPECT_EQ(event.maxDistance, SoundEvent::kDefaultMaxDistance);
  const Ears ears;
  Sounds::instance().Post("Old", *SceneObject::Create());
  // Level 50 lies halfway between the points (0, 0) and (100, 1), giving 0.5; times the event's
  // own 0.5 that makes 0.25.
  EXPECT_THAT(ears.Listen(), IsTone(440, 0.25));
}

TEST_F(Sound, AnEventPlaysOnceAtItsVolumeAndPitch) {
  const Ears ears;
  const LogCapture log;
  // An unknown event gives the id 0 and one line in the log, not an exception.
  EXPECT_EQ(sounds.Post("Boop", owner), 0);
  EXPECT_EQ(log.Count("\"Boop\""), 1);
  EXPECT_NE(sounds.Post("Beep", owner), 0);
  // Pitch 2 turns 440 Hz into 880 and lets the half second of sound pass in a quarter.
  EXPECT_THAT(ears.Listen(), IsTone(880, 0.5));
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(Sound, ALongClipIsStreamedToItsEndThroughAStallAndAPause) {
  const Ears ears;
  sounds.Post("Song", owner);
  EXPECT_THAT(ears.Mix(1), IsTone(300, 1));
  // The second Mix finds nothing left of what has been streamed so far: this is the stall.
  EXPECT_THAT(ears.Mix(1), IsSilence());
  FrameLoop::SetPaused(true);
  EXPECT_THAT(ears.Listen(), IsSilence());
  FrameLoop::SetPaused(false);
  // One second was heard before, and these two complete the three of the clip. Neither the stall
  // nor the pause has used up any of it.
  EXPECT_THAT(ears.Listen(2), IsTone(300, 1));
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(Sound, ALoopEndsByItsIdOrWithItsObject) {
  const Ears ears;
  const PlayingId first = sounds.Post("Hum", owner);
  // Three seconds of a clip of half a second: it has to wrap around several times without a gap.
  EXPECT_THAT(ears.Listen(3), IsTone(440, 1));
  sounds.Stop(first);
  EXPECT_THAT(ears.Listen(), IsSilence());

  sounds.Post("Hum", owner);
  // This id belongs to the sound that has already ended. Stopping it again must not hit the new
  // loop, even if that plays in the same place.
  sounds.Stop(first);
  // Far more than can play at once: the loop outlasts them.
  for (int i = 0; i < 300; ++i) sounds.Post("Mute", owner);
  EXPECT_THAT(ears.Listen(), IsTone(440, 1));
  // The loop is not stopped by its id here; the end of its object must be enough.
  owner.DestroyNow();
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(Sound, ParametersGlideOnTheirOwnObject) {
  const Ears ears;
  sounds.Post("Hum", owner);
  // The value is set on another object, so the sound on this one keeps the bank's starting value
  // of 100.
  sounds.SetParameter("Level", 0, *SceneObject::Create(), 0);
  EXPECT_THAT(ears.Listen(), IsTone(440, 1));

  sounds.SetParameter("Level", 0, owner, 4);
  ears.Listen(2);
  // Halfway through a glide of four seconds from 100 to 0, Level is about 50, and the volume
  // follows it at 0.5.
  EXPECT_THAT(ears.Listen(), IsTone(440, 0.5));
  // A new glide starts where the last one has got to.
  sounds.SetParameter("Level", 100, owner, 100);
  sounds.SetParameter("Speed", 1.5F, owner, 0);
  // Speed 1.5 lies midway between 1.5 at 1 and 3 at 2, so the pitch is 2.25 and 440 Hz becomes
  // 990. The volume of 0.44 is where the first glide had got to; the new one takes 100 seconds and
  // has hardly moved.
  EXPECT_THAT(ears.Listen(), IsTone(990, 0.44));
  sounds.SetParameter("Speed", 50, owner, 0);
  // Past the last point the curve stays at its last value: pitch 3 gives 1320 Hz.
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
  // Four seconds are longer than the whole clip, so hearing it again below shows that the pause
  // held its position.
  EXPECT_THAT(ears.Listen(4), IsSilence());
  // A volume above 1 is limited to 1 instead of being refused.
  lua.Run("Host.AudioListener.pause = false Host.AudioListener.volume = 7 expect(Host.AudioListener.volume, 1)");
  EXPECT_THAT(ears.Listen(), IsTone(300, 1));
}

TEST_F(Sound, ANewFileReplacesItsBankAndABadOneDoesNot) {
  const Ears ears;
  SoundBanks& banks = SoundBanks::instance();
  sounds.Post("Song", owner);
  EXPECT_EQ(banks.Load(path + "x"), BankResult::FileNotFound);
  // Cuts the bank short. The load fails, and the bank that was loaded before must stay usable.
  Files::Write(path, Files::Read(path).substr(0, 500));
  EXPECT_EQ(banks.Load(path), BankResult::InvalidFile);
  EXPECT_TRUE(banks.FindEvent("Song"));

  // The zero bytes after the sealed bank are no fault; the file still loads.
  Files::Write(path, BankOf(R"({"events": {"New": {"clip": "short.wav"}}})") + Bytes(40, '\0'));
  std::optional<BankResult> result;
  // The callback is given its result on the main thread while frames run, which is why the wait
  // below uses RunUntil.
  banks.LoadInBackground(path, [&](BankResult given) {
    EXPECT_TRUE(MainThread::IsCurrent());
    result = given;
  });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, BankResult::Success);
  EXPECT_TRUE(banks.FindEvent("New"));
  EXPECT_FALSE(banks.FindEvent("Song"));
  // The new bank no longer knows Song, but the one already playing is still streamed from the old
  // clip, so its bytes must outlive the replacement.
  EXPECT_THAT(ears.Listen(1.5), IsTone(300, 1));
}

TEST_F(Sound, AStateOrASwitchChoosesTheClipWhenTheEventIsPosted) {
  const Ears ears;
  SceneObject& other = *SceneObject::Create();
  // Stops what it posted, so that a loop from one check does not mix into the next.
  const auto heard = [&](std::string_view event, SceneObject& on) {
    const PlayingId id = sounds.Post(event, on);
    const Ears::Heard result = ears.Listen();
    sounds.Stop(id);
    return result;
  };
  // Dry, where the game starts, has no clip of its own, so the event's own plays.
  EXPECT_THAT(heard("Wind", owner), IsTone(440, 1));
  // A state holds for the whole game, so the sound on the other object follows it. A switch,
  // further down, belongs to one object.
  sounds.SetState("Weather", "Rain");
  // Each channel of the stereo clip reaches its own speaker whole.
  EXPECT_THAT(heard("Wind", other), AllOf(IsTone(660, 1), Field(&Ears::Heard::left, FloatNear(1, 0.06)),
                                          Field(&Ears::Heard::right, FloatNear(1, 0.06))));

  const PlayingId playing = sounds.Post("Wind", owner);
  sounds.SetState("Weather", "Dry");
  // The clip was chosen when the event was posted; going back to Dry does not change a sound that
  // is already playing.
  EXPECT_THAT(ears.Listen(), IsTone(660, 1));
  sounds.Stop(playing);

  // No switch has been set yet, so Surface stands at its first value, Stone.
  EXPECT_THAT(heard("Step", owner), IsTone(440, 1));
  sounds.SetSwitch("Surface", "Grass", owner);
  EXPECT_THAT(heard("Step", owner), IsTone(660, 1));
  EXPECT_THAT(heard("Step", other), IsTone(440, 1));
  // Without a clip for the value, nothing plays.
  sounds.SetSwitch("Surface", "Water", owner);
  // Step has clips by value but none of its own to fall back on, so Post reports 0.
  EXPECT_EQ(sounds.Post("Step", owner), 0);
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(PlacedSound, ItFadesFromItsLeastDistanceToItsGreatest) {
  const Ears ears;
  Place({0, 0, 2});
  sounds.Post("Buzz", speaker);
  const Ears::Heard near = ears.Listen();
  // Compares the volume with itself, so just the pitch is tested here. The volume measured at the
  // least distance becomes the yardstick for the cases below.
  EXPECT_THAT(near, IsTone(440, near.volume));
  EXPECT_GT(near.volume, 0.4F);
  EXPECT_NEAR(near.left, near.right, 0.02F);

  // The share falls in a straight line from 1 at distance 2 to 0 at 12, so it is (12 - d) / 10.
  // The speaker at (0, -6, -8) is 10 away and gets 0.2. Where both have moved, as with 5 and 7 on
  // z, it is the distance between them that counts.
  const struct {
    Vector3 ear, speaker;
    float share;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, 1}, {{0, 0, 0}, {0, 0, 7}, 0.5F}, {{0, 0, 0}, {0, -6, -8}, 0.2F},
      {{0, 0, 5}, {0, 0, 7}, 1}, {{0, 0, -5}, {0, 0, 7}, 0},   {{0, 0, 0}, {0, 30, 0}, 0},
  };
  for (const auto& each : cases) {
    ear.transform().SetPosition(each.ear);
    Place(each.speaker);
    EXPECT_NEAR(ears.Listen().volume, each.share * near.volume, 0.03F) << each.speaker.y << ", " << each.speaker.z;
  }
}

TEST_F(PlacedSound, ItLeansToTheSpeakerOnItsSideOfTheListener) {
  const Ears ears;
  Place({4, 0, 0});
  sounds.Post("Buzz", speaker);
  const struct {
    Vector3 position;
    float yaw;
    bool isRight;
  } cases[] = {{{0, 0, 0}, 0, true},
               {{0, 0, 0}, 180, false},
               {{8, 0, 0}, 0, false},
               // Facing along -x, it has +z on its right.
               {{4, 0, -3}, -90, true}};
  for (const auto& each : cases) {
    ear.transform().SetPosition(each.position);
    ear.transform().SetEulerAngles({0, each.yaw, 0});
    const Ears::Heard heard = ears.Listen();
    // Sorts the two sides into the one that should be loud and the one that should be nearly
    // silent.
    const float near = each.isRight ? heard.right : heard.left, far = each.isRight ? heard.left : heard.right;
    // The speaker is 3 or 4 away in these cases, which leaves a share of 0.9 or 0.8, so 0.6 is a
    // bound with some room.
    EXPECT_GT(near, 0.6F) << each.position.x << " " << each.yaw;
    EXPECT_LT(far, 0.05F) << each.position.x << " " << each.yaw;
  }
}

TEST_F(PlacedSound, WithoutAnEnabledListenerItIsSilentAndTheLastEnabledCounts) {
  const Ears ears;
  Script lua;
  listener->SetEnabled(false);
  // A disabled listener stays in the list; it just no longer hears.
  EXPECT_THAT(SoundListener::all(), ElementsAre(listener));
  Place({0, 0, 2});
  sounds.Post("Buzz", speaker);
  EXPECT_THAT(ears.Listen(), IsSilence());

  lua.Set("ear", ear);
  // The far listener is 100 away, well past the 12 at which Buzz fades out, so silence or sound
  // tells which listener is current. Enabling the near one after the far one was added makes the
  // near one count.
  lua.Run(R"(
    local far = Host.SceneObject("Far")
    far.transform.position = Host.Vector3(100, 0, 0)
    farListener = far:AddComponent(Host.SoundListener)
    ear:GetComponent(Host.SoundListener).enabled = true
    expect(Host.SoundListener.current, ear:GetComponent(Host.SoundListener)))");
  EXPECT_GT(ears.Listen().volume, 0.4F);
  // Switching it off and on again makes it the last one enabled.
  lua.Run("farListener.enabled = false farListener.enabled = true expect(Host.SoundListener.current, farListener)");
  EXPECT_THAT(ears.Listen(), IsSilence());
  // With the far listener gone, the near one takes over again without being touched.
  lua.Run("farListener.sceneObject:DestroyNow()");
  EXPECT_GT(ears.Listen().volume, 0.4F);
  // Deactivating the object has the same effect as disabling its listener.
  ear.SetActive(false);
  EXPECT_THAT(ears.Listen(), IsSilence());
}

TEST_F(PlacedSound, ItsSoundsStayWhileItIsDisabledAndEndWithIt) {
  const Ears ears;
  Place({0, 0, 2});
  sounds.Post("Buzz", speaker);
  const float near = ears.Listen().volume;
  const Handle<SoundEmitter> emitter = speaker.GetComponent<SoundEmitter>();
  emitter->SetEnabled(false);
  Place({0, 0, 7});
  // While disabled, the emitter does not pass on the move, so the sound is heard as if still at
  // distance 2. Enabled again, it catches up: at 7 the share is (12 - 7) / 10, half of before.
  EXPECT_NEAR(ears.Listen().volume, near, 0.03F);
  emitter->SetEnabled(true);
  EXPECT_NEAR(ears.Listen().volume, near / 2, 0.03F);

  emitter->DestroyNow();
  // The object is still there, so it is the end of the emitter that silences the sound.
  EXPECT_THAT(ears.Listen(), IsSilence());
  // The object plays on, in both speakers alike.
  sounds.Post("Buzz", speaker);
  const Ears::Heard heard = ears.Listen();
  // Full volume, although the object stands 7 away: without an emitter, distance and direction do
  // not matter.
  EXPECT_THAT(heard, IsTone(440, 1));
  EXPECT_NEAR(heard.left, heard.right, 0.02F);
}

TEST_F(Sound, WithoutADeviceItSaysSoOnceAndPlaysOn) {
  // The sound library reads its drivers once a process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process starts the program afresh, so the changed environment is read in time. It
  // exits with 0 when both posts gave different ids, the second one not 0, and the missing device
  // was logged once.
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
  // The id is valid as on a run with sound, and nothing is logged: headless, having no device is
  // not worth a message.
  EXPECT_EQ(log.text(), "");
}

// A run set to mix in memory is heard by its scripts, headless too: the peaks lean to the speaker on the sound's side.
TEST_F(PlacedSound, ARunSetToMixInMemoryGivesItsScriptsThePeakOfEachSpeaker) {
  Script lua;
  lua.Set("speaker", speaker);
  lua.Run(R"(fails("not mixed in memory", Host.AudioListener.MixPeaks, 0.1))");
  // The settings change between the Reset and the next Post, so that Post starts with them in
  // place.
  sounds.Reset();
  Settings::Set(Settings::kHeadless, "true");
  Settings::Set(Sounds::kInMemory, "true");
  Place({4, 0, 0});
  sounds.Post("Buzz", speaker);
  RunFrames(1);
  // The object is to the right of the listener, so the left peak must be under a twentieth of the
  // right one. The script ends by moving it to the other side, which must swap the two in the
  // check below.
  lua.Run(R"(
    local left, right = Host.AudioListener.MixPeaks(0.25)
    assert(right > 0.3 and left < 0.05 * right, left .. " " .. right)
    fails("more than 0", Host.AudioListener.MixPeaks, 0)
    speaker.transform.position = Host.Vector3(-4, 0, 0))");
  RunFrames(1);
  sounds.MixPeaks(0.05);  // the mixer fades into the change
  const auto [left, right] = sounds.MixPeaks(0.25);
  EXPECT_GT(left, 0.3F);
  EXPECT_LT(right, 0.05F * left);
}

TEST_F(Sound, TheDeviceLeavesNoThreadBehind) {
  // The tests' silent driver mixes on a thread of its own, as one for real speakers does.
  const auto threadCount = [] { return Files::ListFolders("/proc/self/task").size(); };
  // The shutdown ends the process's devices for good, so it runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells what went wrong: 2 if posting a sound started no thread, 3 if the shutdown
  // did not end enough of them. The count has to fall below what it was before the Post, not
  // merely back to it.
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
