/*
 * Plays a small scene written as JSON on a stage of named objects and checks how far they have
 * moved, turned or been shown at chosen moments. The fixture parses the scene and gives it to a
 * CutScene on the parent object, the tests then drive it by running frames or by Evaluate, and
 * sounds are observed through the captured log. Further tests cover the errors and computed length
 * of the JSON form, and a prefab that loads its scene from the package folder.
 */
#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/assets/BuiltinResources.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/SceneObject.h"
#include "host/sequence/CutScene.h"
#include "host/sequence/CutSceneAsset.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// A door that opens at 1 s, a hero who walks from (0, 0, 0) to (4, 0, 0) between 1 s and 3 s while his arm waves, a
/// banner shown from 0.5 s to 2 s, and a sound at 2 s; four seconds in all.
constexpr std::string_view kScene = R"({
  // Comments are allowed, as in every JSON file of a game.
  "duration": 4,
  "tracks": [
    {"target": "Banner", "active": [{"start": 0.5, "end": 2}]},
    {"target": "Hero", "transform": [{"time": 1, "position": [0, 0, 0], "rotation": [0, 0, 0]},
                                     {"time": 3, "position": [4, 0, 0], "rotation": [0, 90, 0]}],
                       "animation": [{"start": 1, "clip": "Wave"}]},
    {"target": "", "sound": [{"time": 2, "event": "Door_Creak"}]}
  ]
})";

// The objects are members with initialisers, so they exist before the constructor body links them.
// Their names matter: the tracks of kScene find "Banner" and "Hero" by name below the stage, and
// the clip finds "Arm" below the hero.
class CutSceneTest : public Test {
 protected:
  CutSceneTest() {
    for (const auto& part : {banner, hero}) part->transform().SetParent(stage->transform());
    arm->transform().SetParent(hero->transform());
    const Ref<AnimationClip> wave = New<AnimationClip>();
    wave->name = "Wave";
    // Two keys of three numbers each: the arm is at (0, 0, 0) at 0 s and at (0, 2, 0) at 1 s of
    // the clip.
    wave->AddCurve({{"Arm", CurveBinding::Kind::Position, "", ""}, Interpolation::Linear, {0, 1}, {0, 0, 0, 0, 2, 0}});
    const Handle<Animation> animation = hero->AddComponent<Animation>();
    // Without this the component could play the clip by itself, and the arm's pose would no longer
    // prove that the cutscene set it.
    animation->playAutomatically = false;
    animation->AddClip(wave, "Wave");
    player = stage->AddComponent<CutScene>();
    player->asset = CutSceneAsset::Parse(kScene);
  }
  float heroX() const { return hero->transform().localPosition().x; }

  Handle<SceneObject> stage = SceneObject::Create("Stage");
  Handle<SceneObject> banner = SceneObject::Create("Banner");
  Handle<SceneObject> hero = SceneObject::Create("Hero");
  Handle<SceneObject> arm = SceneObject::Create("Arm");
  Handle<CutScene> player;
};

TEST_F(CutSceneTest, ItMovesShowsAndPosesItsObjectsOverTime) {
  EXPECT_EQ(player->duration(), 4);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->remainingTime(), 4);
  const LogCapture log;
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(banner->activeSelf()) << "hidden until its span starts";
  EXPECT_EQ(heroX(), 0) << "held at the first key before it";

  RunSeconds(0.75);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_NEAR(player->time(), 0.75F, 0.02F);
  EXPECT_NEAR(player->remainingTime(), 3.25F, 0.02F);

  RunSeconds(1.25);  // 2 s: half-way along the walk, the banner's span over, the sound posted.
  // The walk has keys at 1 s and 3 s, so 2 s is (2 - 1) / (3 - 1) = 0.5 of it: x is 2 of 4 and the
  // turn 45 of 90 degrees. The clip began at 1 s and has just reached its last key.
  EXPECT_NEAR(heroX(), 2, 0.05F);
  EXPECT_NEAR(hero->transform().localEulerAngles().y, 45, 1);
  EXPECT_NEAR(arm->transform().localPosition().y, 2, 0.05F) << "the clip holds at its end";
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(log.Count("\"Door_Creak\""), 1);

  // The runs add up to 0.75 + 1.25 + 2.5 = 4.5 s, past the end, so time must stop at exactly 4.
  RunSeconds(2.5);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->time(), 4);
  EXPECT_EQ(player->remainingTime(), 0);
  EXPECT_EQ(heroX(), 4);
  EXPECT_EQ(log.Count("\"Door_Creak\""), 1) << "a cue sounds once";
  EXPECT_FALSE(hero->GetComponent<Animation>()->isPlaying()) << "posed, never played";
}

TEST_F(CutSceneTest, ItPausesResumesStopsAndEvaluatesWithoutSound) {
  player->Play();
  RunSeconds(1.5);
  player->Pause();
  const float paused = player->time();
  RunSeconds(1);
  EXPECT_EQ(player->time(), paused);
  player->Resume();
  RunSeconds(0.5);
  EXPECT_NEAR(player->time(), paused + 0.5F, 0.05F);

  // Capturing starts only now because playback has come to about 2 s, where the sound cue lies. A
  // cue posted during that run must not be counted against Stop and Evaluate.
  const LogCapture log;
  player->Stop();
  EXPECT_EQ(player->time(), 0);
  EXPECT_EQ(heroX(), 0);
  // This jumps from 0 past the cue at 2 s: the hero is posed at his last key, but the cue stays
  // silent.
  player->Evaluate(10);
  EXPECT_EQ(player->time(), 4) << "clamped to the scene";
  EXPECT_EQ(heroX(), 4);
  EXPECT_EQ(log.Count("Door_Creak"), 0);
}

TEST_F(CutSceneTest, ItEndsWithItsObjectAndDoesNothingWithoutAScene) {
  player->Play();
  RunSeconds(0.5);
  // The handle to the component turns false once its object is gone, so the test asks the handle
  // itself and calls nothing on it.
  stage->Destroy();
  RunSeconds(1);
  EXPECT_FALSE(player);

  // With no asset set, Play must not leave the player playing, and Stop and Evaluate have to
  // return without touching a scene.
  const Handle<CutScene> empty = SceneObject::Create("Empty")->AddComponent<CutScene>();
  empty->Play();
  RunFrames(2);
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_EQ(empty->remainingTime(), 0);
  empty->Stop();
  empty->Evaluate(1);
  // A scene taken away while it plays stops nothing else.
  const Handle<CutScene> taken = SceneObject::Create("Taken")->AddComponent<CutScene>();
  taken->asset = CutSceneAsset::Parse(kScene);
  taken->Play();
  taken->asset = nullptr;
  RunFrames(2);
  EXPECT_FALSE(taken->isPlaying());
}

TEST_F(CutSceneTest, TheFormSaysWhereItIsWrongAndFindsItsOwnLength) {
  // With no "duration" given, the length is the latest end of anything in the tracks: the span
  // ends at 2.5 and the clip at 2 + 1.5 = 3.5.
  EXPECT_EQ(CutSceneAsset::Parse(R"({"tracks": [{"target": "A", "active": [{"start": 1, "end": 2.5}]},
                                                {"animation": [{"start": 2, "clip": "X", "length": 1.5}]}]})")
                ->duration,
            3.5F);
  EXPECT_EQ(CutSceneAsset::Parse("{}")->duration, 0);
  // Each text breaks one rule of the form, paired with words its error must contain. Tracks and
  // spans are counted from 0, so "track 1: active 0" is the first span of the second track.
  for (const auto& [text, message] : std::vector<std::pair<std::string_view, std::string>>{
           {"[", "Not JSON"},
           {R"({"tracks": [{"colour": 1}]})", "track 0: Unknown field \"colour\""},
           {R"({"tracks": [{}, {"active": [{"start": 2, "end": 1}]}]})", "track 1: active 0: A span ends"},
           {R"({"tracks": [{"transform": [{"time": 0, "position": [1, 2]}]}]})", "\"position\" takes 3 numbers"},
           {R"({"tracks": [{"sound": [{"time": -1, "event": "A"}]}]})", "\"time\" takes a time of at least 0"},
           {R"({"tracks": [{"animation": [{"start": 0}]}]})", "\"clip\" is missing"},
       }) {
    EXPECT_THAT([&] { CutSceneAsset::Parse(text); }, FailsWith(message)) << text;
  }
}

TEST(CutSceneFileTest, ATemplatePlaysTheSceneOfItsGameFolder) {
  const std::string folder = Roots::package + "/resources/";
  Files::Write(folder + "Intro.cutscene", R"({"tracks": [{"target": "Gate", "active": [{"start": 1, "end": 9}]}]})");
  Files::Write(folder + "Intro.prefab", R"({
    "components": [{"class": "Host.CutScene", "asset": "Intro.cutscene", "playOnAwake": true}],
    "children": [{"name": "Gate", "active": false}]})");
  // Nothing here calls Play: "playOnAwake" starts the scene. The prefab stores the gate as
  // inactive, so finding it active at 1.5 s shows that the span from 1 to 9 has switched it on.
  const Handle<SceneObject> intro = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("Intro"));
  const Handle<CutScene> player = intro->GetComponent<CutScene>();
  ASSERT_TRUE(player && player->asset);
  EXPECT_EQ(player->asset->name, "Intro");
  EXPECT_EQ(player->duration(), 9);
  RunSeconds(1.5);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(intro->transform().Find("Gate")->sceneObject().activeSelf());
}

}  // namespace
}  // namespace motte::test
