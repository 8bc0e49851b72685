/*
 * Checks ray casts against colliders, the layer masks that filter them and the table of layer
 * names. Place sets up a collider on a new object and Forward makes a ray along +z, so most
 * expected distances are simply the z of the face that is hit. No frame is run: a cast has to see
 * the scene as it stands at the call. Layer names live in static state, which the tests fill
 * through Declare. Two tests repeat part of this from Lua, where nonsense input must miss rather
 * than fail.
 */
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/LayerMask.h"
#include "host/scene/SceneObject.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// A new collider has size 1, or radius 0.5, so one placed at z 10 is met at 9.5.
template <class T = BoxCollider>
Handle<T> Place(Vector3 position) {
  const auto object = SceneObject::Create();
  object->transform().SetPosition(position);
  return object->AddComponent<T>();
}

Ray Forward(float x = 0, float y = 0) { return {{x, y, 0}, {0, 0, 1}}; }

TEST(PhysicsTest, HitsComeNearestFirstWithinTheDistanceAndTheMask) {
  // The ball is made before the nearer box, so order of creation cannot pass for order of
  // distance. The boxes behind the ray and around its start must not count as hits.
  const auto ball = Place<SphereCollider>({0, 0, 20});
  const auto box = Place({0, 0, 10});
  Place({0, 0, -10});
  Place({0, 0, 0});
  box->sceneObject().SetLayer(31);

  // The direction has length 5, yet the distances come back in units of the world: 19.5, not 3.9.
  const auto hits = Physics::RaycastAll({{}, {0, 0, 5}});
  ASSERT_THAT(hits, SizeIs(2));
  EXPECT_EQ(hits[0].collider.get(), box.get());
  EXPECT_THAT(hits[0].point, IsNear(Vector3{0, 0, 9.5F}));
  EXPECT_THAT(hits[0].normal, IsNear(Vector3{0, 0, -1}));
  EXPECT_NEAR(hits[1].distance, 19.5F, 1e-3F);
  EXPECT_THAT(hits[1].normal, IsNear(Vector3{0, 0, -1}));
  EXPECT_THAT(Physics::RaycastAll(Forward(), 15), SizeIs(1));
  // Mask 1 is the bit of layer 0, so the box on layer 31 is passed through and the ball behind it
  // is hit.
  EXPECT_EQ(Physics::Raycast(Forward(), 100, 1)->collider.get(), ball.get());
  // At (0.45, 0.45) the ray is still within the box's 0.5, but 0.64 from the axis and so past the
  // ball's radius.
  EXPECT_THAT(Physics::RaycastAll(Forward(0.45F, 0.45F)), SizeIs(1));
  EXPECT_THAT(Physics::Raycast({{0, 0, 15}, {0, 0, -1}})->normal, IsNear(Vector3{0, 0, 1}));
}

TEST(PhysicsTest, NamedLayersMakeTheMasksOfCasts) {
  LayerMask::Declare(8, "Body");
  LayerMask::Declare(9, "NpcItem");
  // Layer 31 uses the sign bit of an int, so its mask is negative. The cases below make sure that
  // it is not lost.
  LayerMask::Declare(31, "Last");
  const std::pair<std::string, int> placed[] = {{"Body", 10}, {"NpcItem", 20}, {"Default", 30}, {"Last", 40}};
  for (const auto& [layer, distance] : placed) {
    // The half added puts the front faces at 10, 20, 30 and 40.
    const auto box = Place({0, 0, distance + 0.5F});
    box->sceneObject().name = layer;
    box->sceneObject().SetLayer(LayerMask::NameToLayer(layer));
  }
  const auto mask = [](std::vector<std::string> names) { return LayerMask::GetMask(names); };

  // The names are listed from near to far, the order the hits must have. A name that was not
  // declared adds no bit: its mask is 0 and hits nothing, and the inverse of that hits everything.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {Physics::kAllLayers, {"Body", "NpcItem", "Default", "Last"}},
      {0, {}},
      {mask({"Body"}), {"Body"}},
      {mask({"NpcItem", "Default"}), {"NpcItem", "Default"}},
      {~mask({"NpcItem"}), {"Body", "Default", "Last"}},
      {~mask({"Body", "NpcItem", "Default"}), {"Last"}},
      {mask({"Last"}), {"Last"}},
      {mask({"Nowhere"}), {}},
      {~mask({"Nowhere"}), {"Body", "NpcItem", "Default", "Last"}},
  };
  for (const auto& [layers, expected] : cases) {
    SCOPED_TRACE(layers);
    std::vector<std::string> hit;
    for (const RaycastHit& each : Physics::RaycastAll(Forward(), 100, layers))
      hit.push_back(each.collider->sceneObject().name);
    EXPECT_EQ(hit, expected);
    const std::optional<RaycastHit> first = Physics::Raycast(Forward(), 100, layers);
    EXPECT_EQ(first ? first->collider->sceneObject().name : "", expected.empty() ? "" : expected.front());
  }
  // Within 25 lie Body and NpcItem, and the mask takes Body away.
  EXPECT_THAT(Physics::RaycastAll(Forward(), 25, ~LayerMask::GetMask({"Body"})), SizeIs(1));
}

TEST(PhysicsTest, ALayerHasOneNameAndANameOneLayer) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  // Names declared by another test must not linger here, or this would give 8.
  EXPECT_EQ(LayerMask::NameToLayer("Body"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(7), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  LayerMask::Declare(8, "Body");
  // Declaring the same pair again is allowed; a second name for a layer or a second layer for a
  // name is refused.
  LayerMask::Declare(8, "Body");
  EXPECT_THAT([] { LayerMask::Declare(8, "Other"); }, FailsWith(R"(Layer 8 is "Body" already)"));
  EXPECT_THAT([] { LayerMask::Declare(9, "Body"); }, FailsWith(R"("Body" names layer 8 already)"));
  EXPECT_THAT([] { LayerMask::Declare(-1, "Low"); }, FailsWith("There is no layer -1"));
  // A list that contradicts itself is refused as a whole: "A" is not declared either.
  EXPECT_THAT([] { LayerMask::Check({{"A", 10}, {"B", 10}}); }, FailsWith(R"(Layer 10 is "A" already)"));
  EXPECT_EQ(LayerMask::NameToLayer("A"), -1);
  LayerMask::Forget();
  EXPECT_EQ(LayerMask::NameToLayer("Body"), -1);

  LayerMask::Declare(31, "Last");
  Script script;
  // GetMask takes names one by one or in a table. UI and Default give 32 + 1 = 33, and Missing
  // adds nothing. Layer 31 is compared with bit.lshift, whose result is signed too.
  script.Run(R"(
    local LayerMask = Host.LayerMask
    expect(LayerMask.NameToLayer("Last"), 31)
    expect(LayerMask.NameToLayer("Missing"), -1)
    expect(LayerMask.LayerToName(0), "Default")
    expect(LayerMask.GetMask("Last"), bit.lshift(1, 31))
    expect(LayerMask.GetMask("UI", "Default", "Missing"), 33)
    expect(LayerMask.GetMask({"UI", "Last"}), bit.bor(32, bit.lshift(1, 31)))
    expect(LayerMask.GetMask({}), 0)
  )");
}

TEST(PhysicsTest, ACastSeesEveryChangeAtOnce) {
  const auto box = Place({0, 0, 10});
  EXPECT_FALSE(Physics::Raycast(Forward(3)));
  // A width of 8 reaches to x 4 and takes in the ray at 3. Turned upright, the box is just 0.5
  // wide to either side and the ray misses again.
  box->SetSize({8, 1, 1});
  EXPECT_TRUE(Physics::Raycast(Forward(3)));
  box->transform().SetEulerAngles({0, 0, 90});
  EXPECT_FALSE(Physics::Raycast(Forward(3)));
  // The centre is in the box's own space: turned by 90 degrees, (5, 0, 0) becomes 5 up, so the box
  // spans y 1 to 9 and the ray at 8 hits.
  box->SetCenter({5, 0, 0});
  EXPECT_TRUE(Physics::Raycast(Forward(0, 8)));
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Forward(0, 8)));
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Forward(0, 8)));
  box->sceneObject().DestroyNow();
  EXPECT_FALSE(Physics::Raycast(Forward(0, 8)));
}

TEST(PhysicsTest, AFlatBoxAtTheScaleOfTheUiIsExactToAFractionOfAPixel) {
  constexpr float kPixel = 1.0F / 568;
  const auto box = Place({0, 0, 10});
  box->SetSize({100, 40, 0});
  // Neither the mirrored y nor the depth of zero may lose the hit: the box is 50 by 20 pixels from
  // its middle, so 49.9 is inside and 50.1 outside. Scaled to nothing, it is missed even through
  // its middle.
  box->transform().SetLocalScale({kPixel, -kPixel, 0});
  EXPECT_TRUE(Physics::Raycast(Forward(49.9F * kPixel, 19.9F * kPixel)));
  EXPECT_FALSE(Physics::Raycast(Forward(50.1F * kPixel)));
  box->transform().SetLocalScale({});
  EXPECT_FALSE(Physics::Raycast(Forward()));
}

TEST(PhysicsTest, ACapsuleIsHitOnItsSideAndItsEnds) {
  const auto capsule = Place<CapsuleCollider>({0, 0, 10});
  // Height counts the round ends: with radius 0.5, the straight part runs from y -1 to 1 and the
  // tips are at ±1.5.
  capsule->SetHeight(3);
  struct Case {
    Ray ray;
    std::optional<float> distance;
    Vector3 normal;
  };
  // A ray at y 1.2 passes 0.2 above the middle of the end's sphere, so it meets the sphere √(0.5²
  // - 0.2²) ≈ 0.458 before that middle. Dividing by the radius, here × 2, makes the normal a unit
  // vector.
  const float capDepth = std::sqrt(0.25F - 0.04F);
  const Case cases[] = {
      {Forward(), 9.5F, {0, 0, -1}},
      {Forward(0, -0.9F), 9.5F, {0, 0, -1}},
      {Forward(0, 1.2F), 10 - capDepth, Vector3{0, 0.2F, -capDepth} * 2},
      {Forward(0, -1.2F), 10 - capDepth, Vector3{0, -0.2F, -capDepth} * 2},
      {Forward(0, 1.6F), std::nullopt, {}},
      {Forward(0.6F, 0), std::nullopt, {}},
      {{{0, 10, 10}, {0, -1, 0}}, 8.5F, {0, 1, 0}},
      {{{0, -10, 10}, {0, 1, 0}}, 8.5F, {0, -1, 0}},
      {{{5, 0.5F, 10}, {-1, 0, 0}}, 4.5F, {1, 0, 0}},
      {{{0, 0, 10}, {0, 0, 1}}, std::nullopt, {}},
      {{{0, 1.4F, 10}, {0, 1, 0}}, std::nullopt, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.ray.origin.y << " " << each.ray.direction.y);
    const std::optional<RaycastHit> hit = capsule->Raycast(each.ray, 100);
    // An assertion that stops the test, since the lines below read both values.
    ASSERT_EQ(hit.has_value(), each.distance.has_value());
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *each.distance, 1e-4F);
    EXPECT_THAT(hit->normal, IsNear(each.normal));
  }

  // Along z, and scaled: its radius follows the larger of x and y, its height z.
  capsule->SetDirection(CapsuleCollider::kZ);
  capsule->transform().SetLocalScale({2, 1, 1});
  // The radius is 0.5 × 2 = 1 and the height stays 3, so the near tip is at 10 - 1.5 = 8.5. The
  // middle of that end's sphere is at 9.5, from which the ray at y 0.99 is reckoned.
  EXPECT_NEAR(capsule->Raycast(Forward(), 100)->distance, 8.5F, 1e-4F);
  EXPECT_NEAR(capsule->Raycast(Forward(0, 0.99F), 100)->distance, 9.5F - std::sqrt(1 - 0.99F * 0.99F), 1e-3F);
  EXPECT_THAT(capsule->bounds().size, IsNear(Vector3{2, 2, 3}));
  // One shorter than its width is a ball.
  capsule->SetHeight(0.5F);
  EXPECT_NEAR(capsule->Raycast(Forward(), 100)->distance, 9, 1e-4F);
  EXPECT_THAT([&] { capsule->SetDirection(3); }, FailsWith("3 is no direction"));
}

TEST(PhysicsTest, OnlyPickingSeesA2DCollider) {
  Place<BoxCollider2D>({0, 0, 10});
  EXPECT_FALSE(Physics::Raycast(Forward()));
  // The mask -1 has every bit set. The collider has no depth, so the distance is its own z, 10.
  EXPECT_THAT(Physics::Pick(Forward(), 100, -1), ElementsAre(Field(&RaycastHit::distance, FloatNear(10, 1e-3F))));
}

TEST(PhysicsTest, ScriptsCastAndNonsenseMisses) {
  Script script;
  script.Set("box", Place({0, 0, 10}));
  script.Set("lost", Place({}));
  // The collider called lost has a centre that is no place: it must neither be hit nor spoil the
  // cast that meets the box. An infinite distance is valid, but a direction of zero, a NaN origin
  // and a negative distance give no hit.
  script.Run(R"(
    local V, Physics = Host.Vector3, Host.Physics
    lost.center = V(0/0, 1/0, 0)
    expect(Physics.Raycast(Host.Ray(V(), V(0, 0, 1)), math.huge).transform, box.transform)
    expect(Physics.Raycast(Host.Ray(V(), V())), nil)
    expect(Physics.Raycast(Host.Ray(V(0/0, 0, 0), V(0, 0, 1))), nil)
    expect(#Physics.RaycastAll(Host.Ray(V(), V(0, 0, 1)), -20), 0)
  )");
}

}  // namespace
}  // namespace motte::test
