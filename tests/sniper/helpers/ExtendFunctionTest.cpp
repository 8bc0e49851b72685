/*
 * Covers the static helpers of ExtendFunction: path walks and value tweens, ray casts, directions,
 * text cutting and fitting, materials, and the way scripts reach the forms of TweenTo. The tween
 * tests start a tween, let frames run with RunSeconds and compare positions, callback counts and
 * ids at chosen moments, so the order of starts and waits matters. The other tests call a helper
 * and check its result directly, with no frames between.
 */
#include <fmt/format.h>

#include "host/anim/SkinnedMeshRenderer.h"
#include "host/canvas/CanvasText.h"
#include "host/canvas/Dropdown.h"
#include "host/canvas/RectTransform.h"
#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/LayerMask.h"
#include "host/scene/SceneObject.h"
#include "host/tween/PathTween.h"
#include "host/tween/Tweens.h"
#include "sniper/helpers/ExtendFunction.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using F = ExtendFunction;

/// A walker at the origin, and a path of two points 8 apart along x.
class PathWalkTest : public Test {
 protected:
  // Starts a walk over the path that takes 1 second a pass, counting waypoints, completions and
  // kills in the members below. The walks made here differ in loop count, loop type, direction of
  // facing and ease.
  Ref<PathTween> Walk(int loopNum, int loopType, int towards, int easeNum = 0) {
    // Bound to the walker, so that nothing reaches the test once it is over.
    SceneObject* const owner = walker.get();
    return F::TweenPathEx(walker->transform(), {{0, 0, 0}, {8, 0, 0}}, 1, loopNum, loopType, towards, easeNum,
                          {owner, [this](int index) { reached.push_back(index); }}, nullptr,
                          {owner, [this] { ++completions; }}, {owner, [this] { ++kills; }}, "walk");
  }
  float x() const { return walker->transform().position().x; }

  Handle<SceneObject> walker = SceneObject::Create("Walker");
  std::vector<int> reached;
  int completions = 0, kills = 0;
};

TEST_F(PathWalkTest, AYoyoThatFacesItsWayWalksLegsBackAndForth) {
  std::vector<float> endsAt;
  SceneObject* const owner = walker.get();
  // Loop type 1 with a towards of 0 is walked as a chain of separate tweens, one per leg. Each leg
  // completes and is killed on its own, so 3 loops give three entries in endsAt and three kills.
  F::TweenPathEx(walker->transform(), {{0, 0, 0}, {8, 0, 0}}, 1, 3, 1, 0, 0, nullptr, nullptr,
                 {owner, [&] { endsAt.push_back(x()); }}, {owner, [this] { ++kills; }}, "walk");
  // After 1.5 seconds the first leg has ended at x = 8 and the second is half done, which is why
  // the walker faces -x.
  RunSeconds(1.5);
  EXPECT_EQ(endsAt.size(), 1U);
  EXPECT_THAT(walker->transform().forward(), IsNear(Vector3{-1, 0, 0})) << "it turned to walk back";
  EXPECT_EQ(Tweens::Find(Value("walk")).size(), 1U) << "each leg carries the id";
  RunSeconds(3);
  // The legs end at 8, 0 and 8: an odd number of them leaves the walker at the far end.
  EXPECT_THAT(endsAt, ElementsAre(FloatNear(8, 1e-3), FloatNear(0, 1e-3), FloatNear(8, 1e-3)));
  EXPECT_NEAR(x(), 8, 1e-3F);
  EXPECT_TRUE(Tweens::Find(Value("walk")).empty());
  EXPECT_EQ(kills, 3);
}

TEST_F(PathWalkTest, OtherwiseTheTweenLoopsByItsOwnRule) {
  const Quaternion facing = walker->transform().rotation();
  // With a towards of 1 a single tween carries both loops, so completion is reported once for the
  // whole walk.
  const Ref<PathTween> tween = Walk(2, 1, 1);
  EXPECT_EQ(tween->loops, 2);
  EXPECT_EQ(tween->loopType, LoopType::Yoyo);
  RunSeconds(1.5);
  // Half a second into the second loop is half of the way back from 8, so x is about 4.
  EXPECT_NEAR(x(), 4, 0.3F) << "linear, and on its way back";
  RunSeconds(1);
  EXPECT_NEAR(x(), 0, 1e-3F);
  EXPECT_EQ(completions, 1);
  // The walker is not turned in this form.
  EXPECT_EQ(walker->transform().rotation(), facing);
  EXPECT_EQ(reached.front(), 0);

  // 1 eases in and out; anything else is linear.
  EXPECT_EQ(Walk(1, 0, 1, 1)->ease, Ease::InOutQuad);
  EXPECT_EQ(Walk(1, 0, 1, 2)->ease, Ease::Linear);
}

TEST(ExtendFunctionTest, TweensToRunOnRealTimeAndTheFieldOfViewOnScaledTime) {
  // Scaled time stands still, so a tween that finishes in the first half of this test must run on
  // real time.
  Clock::SetTimeScale(0);
  float value = 0;
  bool done = false;
  const Handle<SceneObject> owner = SceneObject::Create();
  // The callbacks refer to locals of the test. Both tweens last 1 second and the waits below add
  // up to 1.25, so they are over while the locals still exist.
  F::TweenTo({owner.get(), [&] { return Value(value); }}, {owner.get(), [&](const Value& v) { value = v.AsFloat(); }},
             10.0F, 1, [&] { done = true; });
  Vector3 place;
  const Ref<Tween> move = F::TweenTo({owner.get(), [&] { return Value(place); }},
                                     {owner.get(), [&](const Value& v) { place = FromValue<Vector3>(v); }},
                                     Vector3{4, 0, 0}, 1, nullptr, "mover");
  EXPECT_EQ(move->ease, Ease::InOutCubic);
  EXPECT_EQ(move->id, Value("mover"));
  RunSeconds(0.25);
  // At a quarter of the time in-out cubic gives 4 * 0.25^3 = 0.0625, so x is about 0.25. A linear
  // tween would be at 1.
  EXPECT_LT(place.x, 1) << "in-out cubic starts slowly";
  RunSeconds(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(place, (Vector3{4, 0, 0}));

  // A tween of the field of view that a second one kills does not complete.
  Clock::SetTimeScale(0.5F);
  const Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
  int firsts = 0, seconds = 0;
  F::DOFieldOfView(camera, 30, 1, 1, [&] { ++firsts; });
  RunSeconds(0.5);
  // The first tween is a quarter done when this one replaces it, so its completion callback must
  // stay silent.
  F::DOFieldOfView(camera, 20, 1, 1, [&] { ++seconds; });
  RunSeconds(1.5);
  // The 1.5 real seconds are 0.75 scaled ones, short of the tween's end. The next second brings it
  // to 1.25, past the end.
  EXPECT_GT(camera->fieldOfView, 20) << "on scaled time it is half way";
  RunSeconds(1);
  EXPECT_EQ(camera->fieldOfView, 20);
  EXPECT_EQ(firsts, 0);
  EXPECT_EQ(seconds, 1);
}

TEST(ExtendFunctionTest, RaysLeaveOutTheirLayers) {
  // The helpers look layers up by name, so the names are declared before the first ray. Boxes on
  // layers 8 and 9 below rely on these numbers.
  LayerMask::Declare(8, "NpcItem");
  LayerMask::Declare(9, "Body");
  // A default collider is 1 unit wide and centred, so a box at z is hit at z - 0.5 by a ray from
  // the origin.
  const auto box = [](float z, int layer) {
    const Handle<SceneObject> object = SceneObject::Create(fmt::format("Box{}", z));
    object->SetLayer(layer);
    object->transform().SetPosition({0, 0, z});
    object->AddComponent<BoxCollider>();
    return object;
  };
  box(5, 8);
  const Handle<SceneObject> wall = box(10, 0);
  box(15, 9);
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};

  const std::vector<RaycastHit> hits = F::RaycastAll(ahead, 100);
  // The NPC item at 5 is left out. The wall and the body remain, hit at 9.5 and 14.5, with the
  // nearer one first.
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_NEAR(hits[0].distance, 9.5F, 1e-3F);
  EXPECT_NEAR(hits[1].distance, 14.5F, 1e-3F);
  EXPECT_EQ(&F::GetRayCastFirstOfAll(ahead, 100).collider->sceneObject(), wall.get());
  // A reach of 9 stops short of the wall's face at 9.5.
  EXPECT_TRUE(F::RaycastAll(ahead, 9).empty());
  const RaycastHit none = F::GetRayCastFirstOfAll({{5, 0, 0}, {0, 0, 1}}, 100);
  // A miss is told by a distance of -1 together with an empty collider.
  EXPECT_EQ(none.distance, -1);
  EXPECT_FALSE(none.collider);

  // The reach of 5 gets to the item's face at 4.5.
  EXPECT_TRUE(F::CheckNpcRaycast(ahead, 5)) << "an NPC item is in the way";
  // The wall is taken away so that only the body lies ahead of z = 7. Its face is 7.5 away, well
  // within the reach of 20, yet it does not count.
  wall->SetActive(false);
  EXPECT_FALSE(F::CheckNpcRaycast({{0, 0, 7}, {0, 0, 1}}, 20)) << "bodies are not";
}

TEST(ExtendFunctionTest, DirectionsAndEscapePaths) {
  // The dot products of these three pairs are 3, -1 and 0. Only the positive one counts as right,
  // so a perpendicular direction does not.
  EXPECT_TRUE(F::VectorIsRight({1, 0, 0}, {3, 0, 1}));
  EXPECT_FALSE(F::VectorIsRight({1, 0, 0}, {-1, 0, 1}));
  EXPECT_FALSE(F::VectorIsRight({1, 0, 0}, {0, 0, 1}));
  const Handle<SceneObject> gun = SceneObject::Create();
  EXPECT_NEAR(F::TurnToTargetAngle(gun->transform(), {0, -1, 1}), 45, 1e-3F);
  // Angles run from 0 to 360: a target 45 degrees below gives 45, and one as far above gives 315
  // instead of -45.
  EXPECT_NEAR(F::TurnToTargetAngle(gun->transform(), {0, 1, 1}), 315, 1e-3F);

  Script script;
  // The NPC's own position takes the place of the first point, so the path keeps its length of 4
  // and its x values start with 9 and 2. The last call passes 3 for a path of one point and still
  // gets one point back.
  script.Run(R"(
    local V = Host.Vector3
    local path = Vantrel_Core.ExtendFunction.GetNpcEscapePath(V(9, 9, 9), {V(1, 0, 0), V(2, 0, 0), V(3, 0, 0),
                                                                           V(4, 0, 0)}, 0)
    expect(#path, 4)
    expect(path[1].x, 9)
    expect(path[2].x, 2)
    expect(path[4].x, 4)
    expect(#Vantrel_Core.ExtendFunction.GetNpcEscapePath(V(0, 0, 0), {V(1, 0, 0)}, 3), 1)
  )");
}

TEST(ExtendFunctionTest, TextsAreCutByCharactersAtTheLastBreakBeforeTheCut) {
  struct Case {
    std::string value;
    int shown;
    bool isFullCut;
    std::string first, second;
  };
  // One character fewer than shown is kept, then a full cut goes back to just after the last
  // break. For "Hello Moon" and 8 that is "Hello M", then "Hello ". Without a break, as in
  // "abcdefgh", the cut stays where it was. A text no longer than shown is left whole, and "^" is
  // not a break. The last case shows that characters are counted and not bytes, as these take
  // three bytes each in UTF-8.
  const std::vector<Case> cases{
      {"Hello Moon", 8, true, "Hello ", "Moon"},  {"Hello Moon", 8, false, "Hello M", "oon"},
      {"Hello Moon", 10, true, "Hello Moon", ""}, {"Hello Moon", 0, true, "", "Hello Moon"},
      {"a,b.cdefgh", 7, true, "a,b.", "cdefgh"},  {"abcdefgh", 5, true, "abcd", "efgh"},
      {"ab x^yz", 6, true, "ab ", "x^yz"},        {"x^y z^w", 6, false, "x^y z", "^w"},
      {"日本語の文", 3, true, "日本", "語の文"},
  };
  for (const Case& given : cases) {
    EXPECT_EQ(F::FullCut(given.value, given.shown, given.isFullCut), std::tuple(given.first, given.second))
        << given.value << " " << given.shown;
  }
  EXPECT_EQ(F::ReplaceSpace("a b c"), "a^b^c");
}

TEST(ExtendFunctionTest, TextFittingMeasuresWithTheTextsOwnLayout) {
  const Handle<SceneObject> object = SceneObject::Create("Label");
  // The label is wide enough for "Hi" but not for the long text below, which the two asserts on
  // shown confirm.
  object->AddComponent<RectTransform>()->SetSizeDelta({60, 20});
  const Handle<CanvasText> label = object->AddComponent<CanvasText>();
  label->fontSize = 14;
  EXPECT_EQ(F::PopulateText(label, "Hi"), 2);
  const std::string value = "Hello Moon and all the stars above";
  const int shown = F::PopulateText(label, F::ReplaceSpace(value));
  ASSERT_GT(shown, 2);
  ASSERT_LT(shown, static_cast<int>(value.size()));
  const auto [first, second] = F::SetTextWithEllipsis(label, value, false);
  // One character fewer than fits is kept, the same rule as in FullCut without a full cut.
  EXPECT_EQ(first.size(), static_cast<size_t>(shown - 1));
  // The two parts join to the given text, so the returned first part carries no ellipsis and its
  // spaces are unchanged.
  EXPECT_EQ(first + second, value);
  EXPECT_EQ(F::SetTextWithEllipsis(label, "Hi"), std::tuple(std::string("Hi"), std::string()));

  const Handle<Dropdown> dropdown = SceneObject::Create("Choice")->AddComponent<Dropdown>();
  F::InitDropDown(dropdown, "Easy");
  F::InitDropDown(dropdown, "Hard");
  ASSERT_EQ(dropdown->options.size(), 2U);
  EXPECT_EQ(dropdown->options[1]->text, "Hard");
}

TEST(ExtendFunctionTest, MaterialsAndShaders) {
  const Handle<SceneObject> body = SceneObject::Create("Body");
  const Handle<SkinnedMeshRenderer> skin = body->AddComponent<SkinnedMeshRenderer>();
  const Ref<Material> a = New<Material>(), b = New<Material>(), added = New<Material>();
  skin->SetSharedMaterials({a, b});
  F::AddMaterial(skin, added);
  // The list comes out reversed with the new material in front: a, b and added become added, b, a.
  // A slot index taken before the call no longer names the same material.
  EXPECT_EQ(skin->sharedMaterials(), (Renderer::Materials{added, b, a}));

  const Handle<SceneObject> arm = SceneObject::Create("Arm", body->transform());
  const Handle<MeshRenderer> armRenderer = arm->AddComponent<MeshRenderer>();
  // The same material sits on the skin, the arm and the hidden object, so writing to it directly
  // would show on all of them. The checks below expect a copy on the arm and no new property on
  // the shared one.
  armRenderer->SetSharedMaterial(a);
  const Handle<MeshRenderer> hidden = SceneObject::Create("Hidden", body->transform())->AddComponent<MeshRenderer>();
  hidden->SetSharedMaterial(a);
  hidden->SetEnabled(false);

  F::UpdateShadowMaterials(body->transform(), {1, 2, 3, 0}, 0.5F);
  EXPECT_NE(armRenderer->sharedMaterial(), a) << "its own copy";
  EXPECT_EQ(armRenderer->sharedMaterial()->GetVector("_LightDir"), (Vector4{1, 2, 3, 0}));
  EXPECT_EQ(armRenderer->sharedMaterial()->GetFloat("_GroundHeight"), 0.5F);
  EXPECT_EQ(hidden->sharedMaterial(), a) << "a disabled renderer is left alone";
  EXPECT_FALSE(a->HasProperty("_LightDir"));

  const LogCapture log;
  F::EnableHumanShader(body->transform(), false, true);
  // The flags false and true pick the shader without light but with x-ray. This test declares no
  // shader of that name, and the log mentions it once for the whole call.
  EXPECT_EQ(log.Count("Custom/HumanNoLightXray"), 1);
}

TEST(ExtendFunctionTest, ScriptsPickTheFormOfTweenToByItsArguments) {
  Clock::SetTimeScale(0);
  Script script;
  // The four calls differ in the value they move: number, vector, rotation and colour. The vector
  // and the rotation both take a Vector3 as target, so the getter's value has to tell them apart,
  // and for a rotation the target is in Euler angles. The 24 frames must cover the half second of
  // the tweens, and sorting the names makes the order in which they end irrelevant.
  script.Run(R"(
    local E = Vantrel_Core.ExtendFunction
    local number, place, turn, tint = 0, Host.Vector3(0, 0, 0), Host.Quaternion.identity, Host.Color(0, 0, 0, 1)
    local ended = {}
    E.TweenTo(function() return number end, function(v) number = v end, 4, 0.5)
    local move = E.TweenTo(function() return place end, function(v) place = v end, Host.Vector3(2, 0, 0), 0.5,
                           function() ended[#ended + 1] = "move" end, "move")
    expect(move.ease, Host.Ease.InOutCubic)
    E.TweenTo(function() return turn end, function(v) turn = v end, Host.Vector3(0, 90, 0), 0.5,
              function() ended[#ended + 1] = "turn" end)
    E.TweenTo(function() return tint end, function(v) tint = v end, Host.Color(1, 1, 1, 1), 0.5,
              function() ended[#ended + 1] = "tint" end)
    frames(24)
    expect(number, 4)
    expect(place.x, 2)
    expect(math.floor(turn.eulerAngles.y + 0.5), 90)
    expect(tint.r, 1)
    table.sort(ended)
    expect(table.concat(ended, " "), "move tint turn")
  )");
}

}  // namespace
}  // namespace motte::test
