/*
 * Drives one GPU-skinned soldier by hand and checks what its player then shows: the clip, its
 * speed, its time and its colour factors. Requests such as UpdateAnim, Dead and GetHitEffect are
 * recorded, and CustomUpdate, the main-thread step, carries them out; ThreadUpdate and
 * DeadThreadUpdate stand for the worker's step. A test therefore asks, advances the clock or the
 * death time, calls CustomUpdate and then reads the player. Scenes, the worker thread, the battle
 * flag and the projectile pool are process-wide, so they are reset after use. The last test goes
 * the same way from a script, and adds a projectile.
 */
#include <cmath>
#include <thread>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/anim/TweenAnimation.h"
#include "host/scene/Clock.h"
#include "host/scene/Scenes.h"
#include "lib/events/EventManager.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "siege/models/SiegeArmyBehavior.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/skinning/SkinningFixture.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// A soldier whose one player has a looping "stand" and "run", an "attack" with event 1 at its third frame and event
/// 7 at its fifth, a "die" that plays once, and a clip named after no motion.
class SiegeArmyBehaviorTest : public Test {
 protected:
  // The pairs after "attack" are a zero-based frame and an event number: {2, 1} sends event 1 at
  // the third frame.
  SiegeArmyBehaviorTest() {
    const Ref<GPUSkinningAnimation> anim =
        MakeAnimation({{"stand", 1, 10, GPUSkinningWrapMode::Loop},
                       {"run", 1, 10, GPUSkinningWrapMode::Loop},
                       {"attack", 1, 10, GPUSkinningWrapMode::Once, false, {{2, 1}, {4, 7}}},
                       {"die", 1, 10, GPUSkinningWrapMode::Once},
                       {"dance", 1, 10, GPUSkinningWrapMode::Loop}});
    mono = MakeModel(anim, New<Material>());
    // The tests read clip time and events without drawing a picture, so the player must go on
    // animating whether or not the model is in view.
    mono->Player()->SetCullingMode(GPUSKinningCullingMode::AlwaysAnimate);
    soldier = mono->sceneObject().AddComponent<SiegeArmyBehavior>();
  }
  ~SiegeArmyBehaviorTest() override {
    Scenes::DestroyAll();
    ThreadMonoBehavior::DestroyThread();
  }

  // Yields an empty string while no clip plays, so a comparison with a clip name fails cleanly
  // instead of reading an empty optional.
  std::string playing() const { return mono->Player()->PlayingClipName().value_or(""); }
  // Reads the player's property block, not the material, so it sees the colour given to this one
  // soldier.
  Color shownColor() const { return mono->Player()->mpb()->GetColor("_Color"); }

  Handle<GPUSkinningPlayerMono> mono;
  Handle<SiegeArmyBehavior> soldier;
};

TEST_F(SiegeArmyBehaviorTest, AMotionAskedForPlaysInTheNextMainStepWithItsCallbacksOnce) {
  std::vector<std::string> heard;
  // Both callbacks write to one list, so a single comparison at the end proves their order as well
  // as their number.
  soldier->SetMotionOutCallBack(SiegeMotionType::stand,
                                [&](const Value&, Handle<SiegeArmyBehaviorBase>) { heard.push_back("out stand"); });
  soldier->SetMotionInCallBack(SiegeMotionType::attack,
                               [&](const Value&, Handle<SiegeArmyBehaviorBase>) { heard.push_back("in attack"); });
  soldier->CustomUpdate();
  ASSERT_EQ(playing(), "stand");

  soldier->UpdateAnim(SiegeMotionType::attack, false, 0.5F);
  EXPECT_EQ(playing(), "stand") << "recorded, not played";
  EXPECT_EQ(soldier->curMotionChange(), "attack");
  EXPECT_EQ(mono->movieSpeedPercent, 0.5F) << "a speed asked on the main thread is set at once";
  soldier->CustomUpdate();
  EXPECT_EQ(playing(), "attack");
  EXPECT_EQ(mono->movieSpeedPercent, 0.5F);
  // A speed that the worker recorded gives way to one that is set after it.
  {
    // The call must come from another thread to take the recorded path. Joining at once fixes the
    // order: 2 is recorded before 3 is set, and the next CustomUpdate must not bring the 2 back.
    std::thread worker([&] { soldier->UpdateAnim(SiegeMotionType::attack, false, 2); });
    worker.join();
  }
  soldier->SetMoviePlaySpeed(3);
  soldier->CustomUpdate();
  EXPECT_EQ(mono->movieSpeedPercent, 3);
  soldier->SetMoviePlaySpeed(0.5F);
  EXPECT_THAT(heard, ElementsAre("out stand", "in attack"));

  // The motion that plays: nothing without a reset, a restart without callbacks with one.
  mono->Player()->Update(0.25F);
  soldier->UpdateAnim(SiegeMotionType::attack, false);
  EXPECT_EQ(soldier->curMotionChange(), "");
  soldier->UpdateAnim(SiegeMotionType::attack, true);
  soldier->CustomUpdate();
  // The update by 0.25 had moved the clip off its start, so a time of 0 shows that it was
  // restarted. The list still holds just the two entries from the first change.
  EXPECT_EQ(mono->Player()->time, 0);
  EXPECT_EQ(heard.size(), 2U);
}

// The callback runs inside the CustomUpdate that switches to "attack", and Dead() records a new
// request at that moment. If the step cleared the pending motion after its callbacks, "die" would
// be lost. So one step ends with "attack" playing and "die" pending, and the next one plays "die".
TEST_F(SiegeArmyBehaviorTest, AMotionThatACallbackAsksForIsNotLostEvenDeath) {
  soldier->SetMotionInCallBack(SiegeMotionType::attack,
                               [&](const Value&, Handle<SiegeArmyBehaviorBase> army) { army->Dead(); });
  soldier->CustomUpdate();
  soldier->UpdateAnim(SiegeMotionType::attack, false);
  soldier->CustomUpdate();
  EXPECT_TRUE(soldier->isDead());
  EXPECT_EQ(playing(), "attack");
  EXPECT_EQ(soldier->curMotionChange(), "die");
  soldier->CustomUpdate();
  EXPECT_EQ(playing(), "die");
  // Dead, it asks for nothing more.
  soldier->UpdateAnim(SiegeMotionType::run, true);
  EXPECT_EQ(soldier->curMotionChange(), "");
}

TEST_F(SiegeArmyBehaviorTest, FrameEventOneSendsTheSoldierBackToStandBeforeTheBusHearsIt) {
  std::vector<std::string> heard;
  const auto listen = [&](std::string name) {
    // The soldier's object sends it.
    const Value sender(Handle<SceneObject>(&soldier->sceneObject()));
    // The handler outlives this call, so it keeps its own copy of the name. It notes the clip
    // playing at the moment the bus calls it, which is how the test sees that the soldier changed
    // motion first.
    return EventManager::instance().AddHandler(
        name,
        [&, name](const Value&, std::string_view, const Values&) { heard.push_back(name + " while " + playing()); },
        sender);
  };
  const Ref<EventData> one = listen("SiegeEventType_1");
  const Ref<EventData> seven = listen("SiegeEventType_7");
  soldier->CustomUpdate();
  soldier->UpdateAnim(SiegeMotionType::attack, true);
  soldier->CustomUpdate();
  // Six steps of 0.1 s would carry the one-second, ten-frame "attack" past frame 4, where event 7
  // sits. No CustomUpdate runs in this loop, so the return to "stand" must happen within the
  // player's own update, as event 1 fires.
  for (int frame = 0; frame < 6; ++frame) mono->Player()->Update(0.1F);
  // Back on "stand" after event 1, so event 7 of "attack" never comes.
  EXPECT_THAT(heard, ElementsAre("SiegeEventType_1 while stand"));
  EXPECT_EQ(playing(), "stand");
}

// The green channel tells the flash's progress, since white has it at 1 and the red hit colour at
// 0. It falls for 0.1 s and rises for another 0.1 s: 0.5 at 0.05 s, 0 at 0.1 s, 0.5 at 0.15 s.
TEST_F(SiegeArmyBehaviorTest, AHitFlashesRedAndBackAndASecondHitStartsItAgain) {
  soldier->CustomUpdate();
  EXPECT_EQ(shownColor(), kWhite);
  soldier->GetHitEffect();
  const auto stepBy = [&](double seconds) {
    // The clock has to move first, because CustomUpdate writes the colour for the time reached.
    RunFrames(1, seconds);
    soldier->CustomUpdate();
    return shownColor();
  };
  EXPECT_THAT(stepBy(0.05).g, FloatNear(0.5F, 1e-3F));
  EXPECT_THAT(stepBy(0.05).g, FloatNear(0, 1e-3F));
  EXPECT_THAT(stepBy(0.05).g, FloatNear(0.5F, 1e-3F));
  soldier->GetHitEffect();
  // Counted from the second hit, 0.025 s is a quarter of the 0.1 s fall, so green is 1 - 0.25 =
  // 0.75.
  EXPECT_THAT(stepBy(0.025).g, FloatNear(0.75F, 1e-3F));
  EXPECT_EQ(stepBy(0.3), kWhite);
  EXPECT_EQ(shownColor().r, 1);
}

// A template's colour outside the flash is drawn from the start, not only once a first flash has faded back to it.
TEST_F(SiegeArmyBehaviorTest, TheColourOutsideTheFlashShowsBeforeAnyHit) {
  const Color blue{0.2F, 0.3F, 0.8F, 1};
  const Handle<GPUSkinningPlayerMono> tinted = MakeModel(mono->anim, New<Material>());
  // The object is inactive while the component is added, so that _initColor is already set when
  // activation starts it. No CustomUpdate comes before the first colour check.
  tinted->sceneObject().SetActive(false);
  const Handle<SiegeArmyBehavior> model = tinted->sceneObject().AddComponent<SiegeArmyBehavior>();
  model->_initColor = blue;
  tinted->sceneObject().SetActive(true);
  EXPECT_EQ(tinted->Player()->mpb()->GetColor("_Color"), blue);
  model->GetHitEffect();
  // At 0.1 s the flash is at its peak and shows hitColor unmixed; 0.2 s more takes it past its
  // end.
  RunFrames(1, 0.1);
  model->CustomUpdate();
  EXPECT_EQ(tinted->Player()->mpb()->GetColor("_Color"), model->hitColor);
  RunFrames(1, 0.2);
  model->CustomUpdate();
  EXPECT_EQ(tinted->Player()->mpb()->GetColor("_Color"), blue);
}

TEST_F(SiegeArmyBehaviorTest, AClipNamedAfterNoMotionIsToldOnceAndCountsAsStanding) {
  const LogCapture log;
  // Playing the clip on the player itself goes round UpdateAnim, which takes only SiegeMotionType
  // values and so could not ask for "dance".
  mono->Player()->Play("dance");
  soldier->CustomUpdate();
  // Fifty worker steps meet the same unknown clip, and the message must still be logged once.
  for (int step = 0; step < 50; ++step) soldier->ThreadUpdate(0.1F, 0.1F);
  EXPECT_EQ(log.Count("dance"), 1) << log.text();
  EXPECT_EQ(soldier->GetCurMotionType(), SiegeMotionType::stand);
}

TEST_F(SiegeArmyBehaviorTest, RunFactorsStayFiniteWhateverTheSpeeds) {
  soldier->CustomUpdate();
  soldier->SetMaxMoveMovieSpeed(std::numeric_limits<float>::infinity());
  soldier->SetMaxMoveMovieSpeed(std::nanf(""));
  // The pairs give the divisions that go wrong: 0/0 is not a number and 5/0 is infinite. The last
  // pair gives 3/6 = 0.5, so 0.1 s moves the clip by 0.05. It also shows that the infinite and NaN
  // limits set above do not spoil an ordinary factor.
  for (const auto& [current, top] : std::vector<std::pair<float, float>>{{0, 0}, {5, 0}, {3, 6}}) {
    soldier->UpdateRunMotion(current, top, 0.1F);
    soldier->CustomUpdate();
    ASSERT_EQ(playing(), "run");
    const float before = mono->Player()->time;
    RunFrames(1, 0.1);
    mono->CustomUpdate();
    const float after = mono->Player()->time;
    ASSERT_TRUE(std::isfinite(after)) << current << " of " << top;
    // Half the top speed plays the run at half its rate; no top speed holds it.
    EXPECT_NEAR(after - before, top > 0 ? std::fmod(current / top * 0.1F, 1.0F) : 0, 1e-4F) << current;
  }
  soldier->SetMoviePlaySpeed(std::nanf(""));
  EXPECT_EQ(soldier->moviePlaySpeed(), 1);

  // Nor does a shader motion's.
  const Handle<GPUSkinningPlayerMono> other = MakeModel(mono->anim, New<Material>());
  const Handle<ShaderMotionControl> motions = other->sceneObject().AddComponent<ShaderMotionControl>();
  const Handle<SiegeArmyBehavior> moved = other->sceneObject().AddComponent<SiegeArmyBehavior>();
  // NaN must leave the speed at 1. The 0.5 sent afterwards does arrive, which shows that the
  // property reaches the soldier and that the first check does not pass for want of a connection.
  motions->onProtertyChange(ShaderPropertyType::Float, 0, "movieSpeedPercent", std::nanf(""));
  EXPECT_EQ(moved->moviePlaySpeed(), 1);
  motions->onProtertyChange(ShaderPropertyType::Float, 0, "movieSpeedPercent", 0.5F);
  EXPECT_EQ(moved->moviePlaySpeed(), 0.5F);
}

TEST_F(SiegeArmyBehaviorTest, ADeadBodyGreysSinksDissolvesAndGoesOnTime) {
  soldier->CustomUpdate();
  soldier->Dead();
  EXPECT_TRUE(soldier->isIgnoreTimeScale());
  const ShaderProperty grey("_GreyFactor"), dissolve("_DissolveFactor");
  const auto at = [&](float seconds) {
    // DeadThreadUpdate takes a time step, so the wanted moment is turned into the difference from
    // deadTime: going from 1.5 to 10.5 passes 9.
    soldier->DeadThreadUpdate(seconds - soldier->deadTime());
    soldier->CustomUpdate();
  };
  at(1.5F);
  EXPECT_FLOAT_EQ(mono->Player()->mpb()->GetFloat(grey), 0.5F);
  EXPECT_TRUE(mono->Player()->isAlwayUpdateMaterialProperty);
  at(10.5F);
  // This moves the scene clock but not deadTime, which grows here through DeadThreadUpdate alone.
  // The sinking runs on the clock; halfway through its time a steady fall would be at -2.5, so the
  // bound of -1 leaves room for another curve.
  RunSeconds(2);
  EXPECT_LT(soldier->transform().localPosition().y, -1) << "sinking towards -5 over 4 seconds";
  at(12.25F);
  EXPECT_FLOAT_EQ(mono->Player()->mpb()->GetFloat(dissolve), 0.25F);
  at(12.9F);
  // A frame runs before both checks of the handle, so that a destruction asked for in the step can
  // take effect: the body is there at 12.9 and gone at 13.1.
  RunFrames();
  EXPECT_TRUE(soldier);
  at(13.1F);
  RunFrames();
  EXPECT_FALSE(soldier);
}

TEST_F(SiegeArmyBehaviorTest, AtDeathTheBodyTurnsByARandomAngleAndSlidesBack) {
  const Handle<GPUSkinningPlayerMono> model = MakeModel(mono->anim, New<Material>());
  const Handle<TweenAnimation> tween = model->sceneObject().AddComponent<TweenAnimation>();
  tween->isRelative = true;
  // The tween must wait for Dead() to start it. Being relative, it moves the body from wherever it
  // stands, here the origin, so the final position equals the slide itself.
  tween->autoPlay = false;
  tween->duration = 0.5F;
  const Handle<SiegeArmyBehavior> dying = model->sceneObject().AddComponent<SiegeArmyBehavior>();
  dying->deadDirAngle = 60;
  RunFrames();
  dying->Dead();
  const Quaternion turned = dying->transform().rotation();
  // Euler angles run from 0 to 360, so a turn of -10 degrees reads as 350 and is brought back to
  // 10. A deadDirAngle of 60 is the whole spread, 30 to either side.
  const float degrees = std::abs(turned.eulerAngles().y > 180 ? turned.eulerAngles().y - 360 : turned.eulerAngles().y);
  EXPECT_LE(degrees, 30.0F);
  // Taken after Dead(), because the slide follows the direction the body faces once it has turned.
  const Vector3 back = dying->transform().forward() * -dying->deadFlyDistance;
  RunSeconds(1);
  EXPECT_NEAR(Distance(dying->transform().position(), back), 0.0F, 1e-4F);
}

TEST_F(SiegeArmyBehaviorTest, WithoutDissolvingTheBodyStaysDrawnUntilItGoes) {
  soldier->dissolveWhenDead = false;
  soldier->CustomUpdate();
  soldier->Dead();
  // At times like these a dissolving body is partly grey and then partly dissolved; here both
  // factors must stay at 0.
  for (const float t : {1.5F, 12.5F}) {
    soldier->DeadThreadUpdate(t - soldier->deadTime());
    soldier->CustomUpdate();
  }
  EXPECT_EQ(mono->Player()->mpb()->GetFloat("_GreyFactor"), 0);
  EXPECT_EQ(mono->Player()->mpb()->GetFloat("_DissolveFactor"), 0);
}

}  // namespace
}  // namespace motte::test

namespace motte::test {
namespace {

TEST(SiegeModelScriptTest, ScriptsHearASoldiersMotionsAndLaunchProjectilesAtIt) {
  SiegeBattleData::isBattling = true;
  const Handle<GPUSkinningPlayerMono> mono = MakeModel(
      MakeAnimation({{"stand", 1, 10, GPUSkinningWrapMode::Loop}, {"attack", 1, 10, GPUSkinningWrapMode::Once}}),
      New<Material>());
  const Handle<SceneObject> arrow = SceneObject::CreateDormant("Arrow");
  arrow->AddComponent<SiegeBulletBase>()->bulletType = "arrow";
  Script script;
  script.Set("object", Handle<SceneObject>(&mono->sceneObject()));
  script.Set("arrow", arrow);
  // The callback gets parmSelf as its first argument and the soldier as its second. The projectile
  // leaves from the transform of the soldier it is aimed at, so two frames are enough for it to
  // land. After Recycle the pool hands out the same projectile again. A script may set
  // onDamageHandler but not read it.
  script.Run(R"(
    local soldier = object:AddComponent(SiegeArmyBehavior)
    expect(soldier.hitColor, Host.Color(1, 0, 0, 1)) expect(soldier.deadDestoryTime, 10)
    expect(soldier.dissolveFactoName, "_DissolveFactor") expect(soldier.isAutoRotation, true)
    soldier.lookAtTarget = Host.Vector3(0, 0, 5)
    expect(soldier.lookAtTarget, Host.Vector3(0, 0, 5))
    soldier.parmSelf = {name = "archer"}
    soldier:SetMotionInCallBack(SiegeMotionType.attack, function(self, who) began = {self.name, who == soldier} end)
    soldier:CustomUpdate()
    soldier:UpdateAnim(SiegeMotionType.attack, false)
    soldier:CustomUpdate()
    expect(began[1], "archer") expect(began[2], true)

    SiegeBulletBase.AddBulletSrc(arrow:GetComponent(SiegeBulletBase), 0)
    local bullet = SiegeBulletBase.GetBullet("arrow")
    bullet.onDamageHandler = function() landed = true end
    bullet:ReadyShot(nil, object.transform, nil)
    bullet:Init(soldier, Host.Vector3(0, 0, 0), nil, false)
    expect(bullet.attackTargetArmy, soldier)
    frames(2)
    bullet:CustomUpdate()
    expect(landed, true)
    bullet:Recycle()
    expect(SiegeBulletBase.GetBullet("arrow"), bullet)
    fails("cannot be read", function() return bullet.onDamageHandler end)
  )");
  // The flag and the pool are static, and this test has no fixture to reset them for the next one.
  SiegeBattleData::isBattling = false;
  SiegeBulletBase::ClearBuff();
  arrow->DestroyNow();
}

}  // namespace
}  // namespace motte::test
