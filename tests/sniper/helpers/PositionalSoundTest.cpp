/*
 * Plays sounds at scene objects through Play3DSound and checks both the records in sound3dGo and
 * what a listener hears. A record ties an owner to one emitter object below it and to the sounds
 * playing there. Stopping empties the list of sounds but keeps the emitter, while ClearDic forgets
 * the record and leaves the emitter in the scene. The bank, the listener and the manager with its
 * preloaded player have to exist before the first sound.
 */
#include <fmt/format.h>

#include "app/boot/GameManager.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/media/sound/SoundBank.h"
#include "host/media/sound/SoundBanks.h"
#include "host/media/sound/SoundEmitter.h"
#include "host/media/sound/SoundListener.h"
#include "host/scene/SceneObject.h"
#include "sniper/components/GameConstant.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/scene/SniperGameManager.h"
#include "support/MediaFiles.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using F = ExtendFunction;

/// A listener at the origin, an owner 2 to its right, a bank with a long tone, and the sniper scene's manager with the
/// sound player preloaded.
class PositionalSoundTest : public Test {
 protected:
  PositionalSoundTest() {
    const std::string path = Roots::persistent + "/Sniper.bnk";
    // The tone lasts 3 seconds, long enough to be heard still when a test listens to it.
    Files::Write(path, SoundBank::Encode(R"({"events": {"Song": {"clip": "long.ogg"}}})",
                                         [](const std::string&) { return OggOf({.hertz = 300, .seconds = 3}); }));
    EXPECT_EQ(SoundBanks::instance().Load(path), BankResult::Success);
    SceneObject::Create("Ear")->AddComponent<SoundListener>();
    owner->transform().SetPosition({2, 0, 0});
    const Handle<SniperGameManager> manager = SceneObject::Create("Sniper")->AddComponent<SniperGameManager>();
    // Play3DSound takes the player from this cache, so the key must be the full asset path, prefix
    // included. The object is dormant because it serves as the model for emitters.
    manager->assetsCacheDict.Add(fmt::format("Assets/ResourcesData/{}", GameConstant::SOUND_PLAYER),
                                 Value(SceneObject::CreateDormant("SoundPlayer").get()));
  }

  /// The owner's emitter.
  Handle<SceneObject> emitter() const {
    // Searches by owner and gives an empty handle when there is no record, which is how the tests
    // see that nothing was played.
    for (const auto& record : F::sound3dGo) {
      if (record.owner == owner) return record.emitter;
    }
    return {};
  }
  size_t playing() const {
    for (const auto& record : F::sound3dGo) {
      if (record.owner == owner) return record.playing.size();
    }
    return 0;
  }

  Handle<SceneObject> owner = SceneObject::Create("Owner");
  const Ears ears;
};

TEST_F(PositionalSoundTest, AnOwnerKeepsOneEmitterForItsSounds) {
  F::Play3DSound("Song", owner);
  F::Play3DSound("Song", owner);
  const Handle<SceneObject> first = emitter();
  ASSERT_TRUE(first);
  // Both sounds share one record and one emitter.
  EXPECT_EQ(playing(), 2U);
  EXPECT_EQ(first->transform().parent().get(), &owner->transform());
  EXPECT_EQ(first->transform().position(), (Vector3{2, 0, 0}));
  EXPECT_TRUE(first->GetComponent<SoundEmitter>());
  const Ears::Heard heard = ears.Listen();
  EXPECT_GT(heard.volume, 0.1F);
  EXPECT_GT(heard.right, heard.left) << "the owner is on the right";

  F::Stop3DSound(owner);
  EXPECT_LT(ears.Listen().volume, 1e-4F);
  // The record outlives the stop with an empty list, and the emitter in it serves the next sound.
  EXPECT_EQ(playing(), 0U);
  F::Play3DSound("Song", owner);
  EXPECT_EQ(emitter(), first) << "the emitter is used again";
  EXPECT_EQ(owner->transform().childCount(), 1);
  EXPECT_GT(ears.Listen().volume, 0.1F);
}

TEST_F(PositionalSoundTest, TheSwitchAndTheRecordsDecideWhatPlays) {
  // Passing true silences the sounds and false lets them play again.
  F::ChangeSoundSwitch(true);
  F::Play3DSound("Song", owner);
  EXPECT_FALSE(emitter());
  F::ChangeSoundSwitch(false);
  F::Play3DSound("Song", owner);
  EXPECT_EQ(playing(), 1U);

  // Forgotten, the emitter stays where it is and plays on; the next sound makes another.
  F::ClearDic();
  EXPECT_TRUE(F::sound3dGo.empty());
  F::Play3DSound("Song", owner);
  // One child is the forgotten emitter and the other is the one made for the new record.
  EXPECT_EQ(owner->transform().childCount(), 2);

  // An owner that is gone is dropped.
  owner->Destroy();
  // Destroy takes effect during the frame, so one has to pass before the owner counts as gone.
  RunFrames(1);
  const Handle<SceneObject> other = SceneObject::Create("Other");
  F::Play3DSound("Song", other);
  // The record of the lost owner is removed when another owner plays, leaving one.
  EXPECT_EQ(F::sound3dGo.size(), 1U);

  // The soft restart forgets them, with the switch.
  F::ChangeSoundSwitch(true);
  GameManager::clearSniper();
  EXPECT_TRUE(F::sound3dGo.empty());
  EXPECT_TRUE(F::_soundOn);
}

TEST_F(PositionalSoundTest, WithoutTheManagerNothingIsRecorded) {
  // DestroyNow is used so that the manager is gone by the next call, with no frame in between.
  SniperGameManager::Instance->sceneObject().DestroyNow();
  const LogCapture log;
  F::Play3DSound("Song", owner);
  EXPECT_TRUE(F::sound3dGo.empty());
  // A missing manager is reported in the log and does not throw.
  EXPECT_EQ(log.Count("Play3DSound"), 1);
}

}  // namespace
}  // namespace motte::test
