/*
 * Tests the actors of the open area's cut scene, from the text messages that drive them to the
 * animators, materials and events they change. Messages reach the handler by direct call or from a
 * clip's events, and it passes them on as triggers, as a fade or through the shared EventManager.
 * Triggers show in an animator's state only after a frame, so the tests run one before they read
 * it, while objects shown or hidden are checked at once. The fixtures clear the EventManager when
 * they end, since it outlives them.
 */
#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "lib/events/EventManager.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/actors/OpenAreaAnimCtrl2.h"
#include "worldmap/city/actors/OpenAreaEventHandler.h"
#include "worldmap/city/actors/OpenAreaNpcToggle.h"
#include "worldmap/city/actors/Triggers.h"
#include "worldmap/city/actors/XiaoRenActionControll.h"
#include "worldmap/city/actors/ZombieDeadFade.h"

namespace motte::test {
namespace {

// TriggeredAnimator gives a state of the same name to each trigger, beside the state "still" it
// begins in. In messages walk stands for playWalk, idle for playIdle1 and stand for playStand.
const std::vector<std::string> kNpcTriggers{"playWalk", "playIdle1", "playStand"};

/// The cut-scene's object with its handler and two NPCs under "npc_list": "A", and the zombie "B", whose model fades
/// and which has a blood stain and a shadow. Both have their animators on their models.
class OpenAreaTest : public Test {
 protected:
  OpenAreaTest() {
    handler = area->AddComponent<OpenAreaEventHandler>();
    const Handle<Transform> list = SceneObject::Create("npc_list", area->transform())->transform();
    a = SceneObject::Create("A", list);
    b = SceneObject::Create("B", list);
    walkerA = TriggeredAnimator(*SceneObject::Create("model", a->transform()), kNpcTriggers);
    const Handle<SceneObject> model = SceneObject::Create("model", b->transform());
    walkerB = TriggeredAnimator(*model, kNpcTriggers);
    blood = SceneObject::Create("liuxue", b->transform());
    blood->SetActive(false);
    shadow = SceneObject::Create("shadow", b->transform());
    const auto renderer = model->AddComponent<MeshRenderer>();
    shared->SetFloat("_Alpha", 1);
    renderer->SetSharedMaterial(shared);
    fade = model->AddComponent<ZombieDeadFade>();
    fade->zombieModel = renderer;
    for (const std::string_view event : {"StartOpenAreaFireEffect", "EndOpenAreaFireEffect"}) {
      events.AddHandler(event, [this](const Value&, std::string_view type, const Values& args) {
        // An event with no argument, or with several, is noted as "?", so comparing the text also
        // checks that exactly one came.
        heard.push_back(std::string(type) + " " + (args.size() == 1 ? args[0].ToString() : "?"));
      });
    }
    RunFrames(1);
  }
  // The handlers capture this fixture, so they must not stay in the shared manager after it.
  ~OpenAreaTest() override { events.Init(); }

  EventManager& events = EventManager::instance();
  Handle<SceneObject> area = SceneObject::Create("OpenArea");
  Handle<OpenAreaEventHandler> handler;
  Handle<SceneObject> a, b, blood, shadow;
  Handle<Animator> walkerA, walkerB;
  Ref<Material> shared = New<Material>();
  Handle<ZombieDeadFade> fade;
  std::vector<std::string> heard;
};

TEST_F(OpenAreaTest, AMessageDrivesTheNpcsAndTheFire) {
  // One message holds several items split by "|", each a name and an action joined by "_".
  // StartFire is no NPC: its second part becomes the argument of the event.
  handler->HandlerMessage("A_walk|B_dead|StartFire_3");
  EXPECT_EQ(heard, std::vector<std::string>{"StartOpenAreaFireEffect 3"});
  EXPECT_TRUE(fade->started);
  EXPECT_FALSE(shadow->activeSelf());
  RunFrames(1);
  EXPECT_EQ(walkerA->currentStateName(), "playWalk");
  // Death fires no trigger; it starts the fade and hides the shadow, and the animator stays where
  // it was.
  EXPECT_EQ(walkerB->currentStateName(), "still");

  // The zombie's own material copy fades from 1 by 2 a second, and at 0 the NPC disappears.
  RunFrames(7);
  // Eight frames have run since the message, so the alpha is 1 - 2 * 8/32 = 0.5. The shared
  // material must keep its 1, or others that use it would fade too.
  ASSERT_TRUE(fade->material);
  EXPECT_NE(fade->material, shared);
  EXPECT_FLOAT_EQ(fade->material->GetFloat("_Alpha"), 0.5F);
  EXPECT_EQ(shared->GetFloat("_Alpha"), 1);
  EXPECT_TRUE(b->activeSelf());
  RunFrames(8);
  EXPECT_EQ(fade->startVal, 0);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(a->activeSelf());

  // Items are handled in order; unknown ones, and ones without an action, change nothing.
  handler->HandlerMessage("A_stand|A_blood_extra|EndFire_3|C_walk|A|A_dance|StartFire");
  RunFrames(1);
  EXPECT_EQ(walkerA->currentStateName(), "playStand");
  EXPECT_EQ(heard, (std::vector<std::string>{"StartOpenAreaFireEffect 3", "EndOpenAreaFireEffect 3"}));
  handler->HandlerMessage("A_idle");
  RunFrames(1);
  EXPECT_EQ(walkerA->currentStateName(), "playIdle1");
}

TEST_F(OpenAreaTest, BloodShowsAndDeathHidesTheStain) {
  // No frame runs in this test, as the stain and the shadow are switched within the call itself.
  handler->HandlerMessage("B_blood");
  EXPECT_TRUE(blood->activeSelf());
  handler->HandlerMessage("B_dead");
  EXPECT_FALSE(blood->activeSelf());
  EXPECT_FALSE(shadow->activeSelf());

  // An NPC without an animator is left alone.
  const Handle<SceneObject> bare = SceneObject::Create("Bare", area->transform().Find("npc_list"));
  const Handle<SceneObject> stain = SceneObject::Create("liuxue", bare->transform());
  stain->SetActive(false);
  handler->HandlerMessage("Bare_blood");
  EXPECT_FALSE(stain->activeSelf());
}

TEST_F(OpenAreaTest, TheCutScenesClipSendsItsMessages) {
  const auto clip = New<AnimationClip>();
  clip->name = "open";
  clip->wrapMode = WrapMode::Once;
  // The event calls the handler's method by name on the object that plays the clip, which is why
  // the Animation is added to the area itself. The string is passed as the whole message.
  clip->AddEvent({.time = 0.25F, .functionName = "HandlerMessage", .stringParameter = "A_walk|StartFire_1"});
  clip->AddEvent({.time = 0.5F, .functionName = "HandlerMessage", .stringParameter = "EndFire_1"});
  const auto animation = area->AddComponent<Animation>();
  animation->AddClip(clip, "open");
  animation->Play("open");
  RunSeconds(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"StartOpenAreaFireEffect 1", "EndOpenAreaFireEffect 1"}));
  EXPECT_EQ(walkerA->currentStateName(), "playWalk");
}

/// An NPC two levels under "Area", with its animator on its model.
class OpenAreaNpcToggleTest : public Test {
 protected:
  OpenAreaNpcToggleTest() {
    const Handle<Transform> group = SceneObject::Create("npcs", area->transform())->transform();
    npc = SceneObject::Create("npc", group);
    animator = TriggeredAnimator(*SceneObject::Create("model", npc->transform()), kNpcTriggers);
    toggle = npc->AddComponent<OpenAreaNpcToggle>();
    RunFrames(1);
  }
  // Drops whatever subscriptions are left, so that none reaches into the next test.
  ~OpenAreaNpcToggleTest() override { EventManager::instance().Init(); }

  /// The state the animator is in after sending the event; it is sent back to "still" first.
  std::string After(const Value& instance, const Value& argument) const {
    // Without this reset, a "playWalk" left from the call before would pass for an answer to this
    // event.
    animator->Play("still");
    EventManager::instance().SendEvent(OpenAreaNpcToggle::kEvent, instance, {argument});
    RunFrames(1);
    return animator->currentStateName();
  }

  Handle<SceneObject> area = SceneObject::Create("Area");
  Handle<SceneObject> npc;
  Handle<Animator> animator;
  Handle<OpenAreaNpcToggle> toggle;
};

TEST_F(OpenAreaNpcToggleTest, TheNpcWalksOnTheToggleForItsArea) {
  EXPECT_EQ(toggle->animator, animator);
  // The area is two levels above the NPC, so the toggle listens for an ancestor and not for its
  // own object. An argument other than the text "Walk", such as the number 1, is ignored.
  EXPECT_EQ(After(area, "Walk"), "playWalk");
  EXPECT_EQ(After({}, "Walk"), "playWalk") << "sent for no object in particular";
  EXPECT_EQ(After(npc, "Walk"), "still") << "sent for another object";
  EXPECT_EQ(After(area, "Idle"), "still");
  EXPECT_EQ(After(area, 1), "still");

  // Once the component is gone, so is its subscription.
  const EventHandler heard{toggle.get(), &OpenAreaNpcToggle::OnToggle};
  EXPECT_TRUE(EventManager::instance().IsRegister(OpenAreaNpcToggle::kEvent, heard, area));
  toggle->DestroyNow();
  EXPECT_FALSE(EventManager::instance().IsRegister(OpenAreaNpcToggle::kEvent, heard, area));
  RunFrames(1);
  // Both ways of sending are tried again, for the area and for no object, since either one woke
  // the NPC before.
  EXPECT_EQ(After(area, "Walk"), "still");
  EXPECT_EQ(After({}, "Walk"), "still");
}

TEST(OpenAreaAnimCtrl2Test, EnteringItsStateFreezesTheAnimator) {
  const Handle<SceneObject> object = SceneObject::Create("Figure");
  const Handle<Animator> animator = TriggeredAnimator(*object, {"playWalk", "freeze"});
  Ref<AnimatorController> controller = animator->controller();
  // The last state belongs to the last trigger, "freeze". A behaviour is attached by its class
  // name, and the controller is then set again with the change in it.
  controller->states.back().behaviours = {"OpenAreaAnimCtrl2"};
  animator->SetController(controller);
  animator->SetTrigger("playWalk");
  RunFrames(1);
  // Walking leaves the speed at 1, so the 0 below comes from entering the marked state.
  EXPECT_EQ(animator->speed, 1);
  animator->SetTrigger("freeze");
  RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "freeze");
  EXPECT_EQ(animator->speed, 0);
}

TEST(XiaoRenActionControllTest, TheAnimatedNumberPicksTheAction) {
  const Handle<SceneObject> object = SceneObject::Create("Figure");
  const Handle<Animator> animator = TriggeredAnimator(*SceneObject::Create("model", object->transform()), {});
  const auto control = object->AddComponent<XiaoRenActionControll>();
  EXPECT_EQ(control->animator, animator);
  struct Case {
    float actType;
    int act;
  };
  // The number is cut to a whole one and held between 1 and 2: 1.9 gives 1, 2.7 gives 2, 40 gives
  // 2 and -3 gives 1. NaN falls to 1. As 1e20 does not fit an int, the limit has to apply before
  // the conversion, which would be undefined in C++.
  for (const Case& each : {Case{1, 1}, Case{1.9F, 1}, Case{2, 2}, Case{2.7F, 2}, Case{40, 2}, Case{0, 1}, Case{-3, 1},
                           Case{std::nanf(""), 1}, Case{1e20F, 2}}) {
    control->actType = each.actType;
    RunFrames(1);
    EXPECT_EQ(animator->GetInteger("actType"), each.act) << each.actType;
  }

  // The object's own clip drives it through the member.
  const auto clip = New<AnimationClip>();
  clip->name = "act";
  clip->wrapMode = WrapMode::ClampForever;
  // The empty path binds the curve to the object that plays the clip, and the member is found by
  // class and field name. Step keeps 1 until 0.5 s and then jumps to 2.
  clip->AddCurve(ClipCurve({"", CurveBinding::Kind::Field, "XiaoRenActionControll", "actType"}, Interpolation::Step,
                           {0, 0.5F}, {1, 2}));
  const auto animation = object->AddComponent<Animation>();
  animation->AddClip(clip, "act");
  animation->Play("act");
  RunFrames(2);
  // The last case above left the action at 2, so a 1 here must come from the clip.
  EXPECT_EQ(animator->GetInteger("actType"), 1);
  RunSeconds(0.5);
  EXPECT_EQ(control->actType, 2);
  // The value takes two steps, from the clip to the member and from the member to the animator, so
  // the animator is read a frame later.
  RunFrames(1);
  EXPECT_EQ(animator->GetInteger("actType"), 2);
}

TEST(OpenAreaScriptTest, ScriptsReachTheActors) {
  Script script;
  // No frame runs in this script, so Play only marks the fade as started and needs no model yet.
  // The object has no npc_list either, which a fire item does not need.
  script.Run(R"(
    local object = Host.SceneObject("Zombie")
    local fade = object:AddComponent(ZombieDeadFade)
    expect(fade.startVal, 1) expect(fade.started, false)
    fade:Play()
    expect(fade.started, true)
    local tag = object:AddComponent(CityClickType)
    expect(tag.TypeName, "")
    tag.TypeName = "farm"
    local path = object:AddComponent(CityPathPointList)
    path.pointList = {Host.Vector2(1, 2), Host.Vector2(3, 4)}
    expect(path.pointList[2], Host.Vector2(3, 4))
    local figure = object:AddComponent(XiaoRenActionControll)
    expect(figure.actType, 1)
    object:AddComponent(OpenAreaEventHandler):HandlerMessage("StartFire_2")
    object:AddComponent(OpenAreaNpcToggle)
  )");
}

}  // namespace
}  // namespace motte::test
