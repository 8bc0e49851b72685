/*
 * Checks rigid bodies in the physics world: falling, resting, being pushed, hitting mesh colliders
 * and telling components about collisions. The RigidbodyTest fixture makes the fixed step equal to
 * the frame time, so Steps(n) moves the world by exactly n steps and the expected speeds and
 * places can be reckoned by hand. Place, Body and Ground build the scene through ordinary
 * components; the world picks them up when a step runs. Toucher and ScriptToucher record what
 * OnCollisionEnter delivers, in C++ and in Lua. DescribeTouchers has to register these two types
 * before a test adds them.
 */
#include "host/core/Describe.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Collision.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/MeshHolder.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "host/script/LuaTable.h"
#include "support/Frames.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// 1/32 is exact in a float, so a frame of this length holds one fixed step without a remainder
// that could add or drop a step.
constexpr float kStep = 1.0F / 32;

class RigidbodyTest : public ::testing::Test {
 protected:
  void SetUp() override { Clock::SetFixedDeltaTime(kStep); }

  /// One fixed step a frame.
  static void Steps(int count) { RunFrames(count, kStep); }

  template <class T = BoxCollider>
  static Handle<T> Place(Vector3 position) {
    // The position is set before the collider is added, so the collider starts out in its final
    // place.
    const auto object = SceneObject::Create();
    object->transform().SetPosition(position);
    return object->AddComponent<T>();
  }

  /// A box on the ground: its top at y 0.
  static Handle<BoxCollider> Ground() {
    const auto ground = Place({0, -0.5F, 0});
    ground->SetSize({20, 1, 20});
    return ground;
  }

  template <class T = BoxCollider>
  static Handle<Rigidbody> Body(Vector3 position) {
    // The collider is added first and the body second, on the same object. The word template is
    // needed because the type of the object depends on T.
    return Place<T>(position)->sceneObject().template AddComponent<Rigidbody>();
  }

  /// A slab of 1 × 1 × `thick`, as a shattered wall's piece is: its corners away from its object's origin.
  static Ref<Mesh> Piece(Vector3 corner, float thick = 0.25F) {
    std::vector<Vector3> vertices;
    for (const float z : {0.0F, thick}) {
      // The corners come as 0 (0, 0), 1 (1, 1), 2 (1, 0) and 3 (0, 1), and the same plus 4 on the
      // far side. The triangles below rely on this order, so the two must be changed together.
      for (const Vector2 at : {Vector2{0, 0}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 1}}) {
        vertices.push_back(corner + Vector3{at.x, at.y, z});
      }
    }
    auto mesh = New<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(
        {0, 1, 2, 0, 3, 1, 4, 3, 0, 4, 7, 3, 6, 7, 4, 6, 5, 7, 2, 5, 6, 2, 1, 5, 3, 5, 1, 3, 7, 5, 4, 2, 6, 4, 0, 2});
    return mesh;
  }

  static PhysicsWorld& world() { return PhysicsWorld::instance(); }
};

TEST_F(RigidbodyTest, ABodyFallsUnderGravityAndComesToRestOnABox) {
  Ground();
  const auto body = Body({0, 5, 0});
  Steps(16);
  // Each step adds g × step to the speed before it moves.
  const float fallen = 9.81F * kStep * kStep * 16 * 17 / 2;
  EXPECT_NEAR(body->transform().position().y, 5 - fallen, 1e-3F);
  EXPECT_NEAR(body->velocity().y, -9.81F * 0.5F, 1e-3F);

  // The fall takes about a second and the other four are for settling. A box of side 1 rests with
  // its middle at 0.5, upright, and must then fall asleep.
  Steps(32 * 5);
  EXPECT_NEAR(body->transform().position().y, 0.5F, 0.02F);
  EXPECT_NEAR(body->transform().position().x, 0, 1e-3F);
  EXPECT_THAT(body->transform().up(), IsNear(Vector3{0, 1, 0}));
  EXPECT_TRUE(body->IsSleeping());
}

TEST_F(RigidbodyTest, ABodyBelowAnotherMovesByItself) {
  const auto lower = Body({3, 5, 0});
  const auto upper = Body({0, 5, 0});
  // The child has a body of its own, so its parent's rise of 0.5 must not carry it: it falls by
  // 1.303 as if it stood alone.
  lower->transform().SetParent(upper->transform());
  upper->SetUseGravity(false);
  upper->SetVelocity({0, 1, 0});
  Steps(16);
  const float fallen = 9.81F * kStep * kStep * 16 * 17 / 2;
  EXPECT_THAT(upper->transform().position(), IsNear(Vector3{0, 5.5F, 0}));
  EXPECT_THAT(lower->transform().position(), IsNear(Vector3{3, 5 - fallen, 0}));
}

TEST_F(RigidbodyTest, ForcesChangeTheVelocityByTheirModeAndLastOneStep) {
  // The gain is the speed that one call adds. Force is divided by mass and spread over the step, 4
  // / 2 / 32 = 0.0625, Acceleration ignores the mass, 0.125, Impulse ignores the step, 2, and
  // VelocityChange ignores both, 4.
  struct Case {
    ForceMode mode;
    float gain;
  };
  // A force of 4 on 2 kg.
  for (const auto [mode, gain] : {Case{ForceMode::Force, 4.0F / 2 * kStep}, Case{ForceMode::Acceleration, 4 * kStep},
                                  Case{ForceMode::Impulse, 4.0F / 2}, Case{ForceMode::VelocityChange, 4}}) {
    const auto body = Body<SphereCollider>({0, 100, 0});
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({4, 0, -4}, mode);
    Steps(1);
    EXPECT_THAT(body->velocity(), IsNear(Vector3{gain, 0, -gain})) << static_cast<int>(mode);
    // A second step without a new call must leave the speed alone: a force does not last beyond
    // the step it was given for.
    Steps(1);
    EXPECT_THAT(body->velocity(), IsNear(Vector3{gain, 0, -gain})) << static_cast<int>(mode);
    EXPECT_NEAR(body->transform().position().x, gain * kStep * 2, 1e-4F);
    // The next body is placed at the same spot, so this one has to be gone at once or the two
    // would collide.
    body->sceneObject().DestroyNow();
  }
}

TEST_F(RigidbodyTest, AMassOfZeroOrLessStaysDynamic) {
  const auto body = Body({0, 10, 0});
  // NaN fails every comparison, so a plain test for mass <= 0 would let it through. It has to end
  // at the least mass as well.
  for (const float mass : {0.0F, -3.0F, std::numeric_limits<float>::quiet_NaN()}) {
    body->SetMass(mass);
    EXPECT_EQ(body->mass(), Rigidbody::kMinMass);
  }
  Steps(8);
  // Eight steps fall 9.81 / 1024 × 36 ≈ 0.34, well past the 0.1 asked for.
  EXPECT_LT(body->transform().position().y, 9.9F);
  body->SetVelocity({});
  // An impulse of 0.001 that gives a speed of 1 shows that the least mass is 0.001. The speed is
  // read without a step in between, so an impulse counts at once.
  body->AddForce({1e-3F, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body->velocity().x, 1, 1e-4F);
}

TEST_F(RigidbodyTest, ABodyWithoutGravityOrKinematicStaysWhereTheScriptsPutIt) {
  const auto floating = Body({0, 10, 0});
  floating->SetUseGravity(false);
  const auto kinematic = Body({5, 10, 0});
  kinematic->SetIsKinematic(true);
  // A kinematic body takes no push: even a change of velocity by 100 must not move it.
  kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_THAT(floating->transform().position(), IsNear(Vector3{0, 10, 0}));
  EXPECT_THAT(kinematic->transform().position(), IsNear(Vector3{5, 10, 0}));

  // A move by a script takes the body along, and a dynamic one keeps its speed.
  floating->SetVelocity({1, 0, 0});
  floating->transform().SetPosition({0, 20, 0});
  // The step starts from the new place and keeps the speed of 1, so x is 1 × 1/32 afterwards.
  Steps(1);
  EXPECT_THAT(floating->transform().position(), IsNear(Vector3{kStep, 20, 0}));
  // Once it is no longer kinematic, one step of gravity already shows: 9.81 / 1024 ≈ 0.01 below
  // 10.
  kinematic->SetIsKinematic(false);
  Steps(1);
  EXPECT_LT(kinematic->transform().position().y, 10);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesTheOthersOnItsWay) {
  Ground();
  const auto ball = Body<SphereCollider>({0, 0.5F, 0});
  const auto pusher = Body({-3, 0.5F, 0});
  pusher->SetIsKinematic(true);
  Steps(32 * 3);
  // The ball has to be asleep first, so that the test also shows that the pusher wakes it.
  ASSERT_TRUE(ball->IsSleeping());
  for (int step = 1; step <= 32; ++step) {
    // The place is worked out from the step number rather than added up, so the last one is
    // exactly -3 + 4 = 1. Moving by 1/8 a step, the pusher's front ends at 1.5 and the ball must
    // have been driven ahead of it.
    pusher->transform().SetPosition({-3 + 4.0F * step / 32, 0.5F, 0});
    Steps(1);
  }
  EXPECT_GT(ball->transform().position().x, 1.2F);
  EXPECT_THAT(pusher->transform().position(), IsNear(Vector3{1, 0.5F, 0}));
}

TEST_F(RigidbodyTest, APieceOfDebrisTurnsAboutItsMiddleAndLandsOnItsFace) {
  Ground();
  const auto object = SceneObject::Create();
  object->transform().SetPosition({0, 3, 0});
  object->transform().SetEulerAngles({90, 0, 0});
  (object->AddComponent<MeshHolder>()->sharedMesh = Piece({4, 4, 0}));
  // No mesh is given to the collider here: it takes the one of the MeshHolder, which was set just
  // before.
  object->AddComponent<MeshCollider>()->SetConvex(true);
  const auto body = object->AddComponent<Rigidbody>();
  // The piece's middle lies far from its object's origin, half a unit on from the corner (4, 4, 0)
  // and half the thickness of 0.25 deep. The body has to turn about that point and not about the
  // origin.
  EXPECT_THAT(body->worldCenterOfMass(), IsNear(object->transform().TransformPoint({4.5F, 4.5F, 0.125F})));

  body->SetAngularVelocity({0, 3, 0});
  Steps(1);
  // A turn about the middle leaves the middle in place.
  EXPECT_NEAR(body->worldCenterOfMass().x, 4.5F, 1e-3F);
  Steps(32 * 4);
  // Lying on its large face, the piece has its middle at half its thickness. Standing on an edge,
  // it would be at 0.5.
  EXPECT_NEAR(body->worldCenterOfMass().y, 0.125F, 0.03F);
}

TEST_F(RigidbodyTest, ARayHitsAConvexMeshColliderFromOutside) {
  const auto collider = Place<MeshCollider>({0, 0, 10});
  // With this corner and thickness the piece is a cube from -0.5 to 0.5 in x and y, whose z runs
  // from 10 to 11 in the world. That gives the distances below, such as 20 - 11 = 9 from behind.
  collider->SetSharedMesh(Piece({-0.5F, -0.5F, 0}, 1));
  collider->SetConvex(true);
  struct Case {
    Ray ray;
    std::optional<float> distance;
    Vector3 normal;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {0, 0, 1}}, 10, {0, 0, -1}},       {{{0.49F, 0.49F, 0}, {0, 0, 1}}, 10, {0, 0, -1}},
      {{{0.51F, 0, 0}, {0, 0, 1}}, std::nullopt, {}}, {{{5, 0, 10.5F}, {-1, 0, 0}}, 4.5F, {1, 0, 0}},
      {{{0, 0, 10.5F}, {0, 0, 1}}, std::nullopt, {}},  // from inside
      {{{0, 0, 20}, {0, 0, -1}}, 9, {0, 0, 1}},
  };
  for (const auto& [ray, distance, normal] : cases) {
    const auto hit = Physics::Raycast(ray);
    // The message names the ray's origin, since the cases have no names.
    ASSERT_EQ(hit.has_value(), distance.has_value()) << ray.origin.x << " " << ray.origin.z;
    if (!hit) continue;
    EXPECT_EQ(hit->collider.get(), collider.get());
    EXPECT_NEAR(hit->distance, *distance, 1e-4F);
    EXPECT_THAT(hit->normal, IsNear(normal));
  }

  // Turned, stretched and mirrored with its object.
  collider->transform().SetEulerAngles({0, 90, 0});
  // The turn lays the mesh's x along the world's z, and its z along x. So ±0.5 × 4 spans z 8 to
  // 12, and 0 to 1 × 2 spans x 0 to 2: a hit at 8 from the front and at 5 - 2 = 3 from the side.
  // The normal still has to point outwards after the mirroring.
  collider->transform().SetLocalScale({-4, 1, 2});
  EXPECT_NEAR(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})->distance, 8, 1e-4F);
  EXPECT_NEAR(Physics::Raycast({{5, 0, 10}, {-1, 0, 0}})->distance, 3, 1e-4F);
  EXPECT_THAT(Physics::Raycast({{5, 0, 10}, {-1, 0, 0}})->normal, IsNear(Vector3{1, 0, 0}));
  EXPECT_TRUE(Physics::Raycast({{1.9F, 0, 0}, {0, 0, 1}}));
  EXPECT_FALSE(Physics::Raycast({{2.1F, 0, 0}, {0, 0, 1}}));
}

TEST_F(RigidbodyTest, AFlatConvexMeshIsAPolygonAndASurfaceIsHitFromTheFront) {
  auto quad = New<Mesh>();
  quad->SetQuad({-1, -1, 2, 2});
  const auto flat = Place<MeshCollider>({0, 0, 10});
  flat->SetSharedMesh(quad);
  // As a convex shape the quad has no front or back: both rays, from z 0 and from z 20, hit it
  // after 10.
  flat->SetConvex(true);
  EXPECT_NEAR(Physics::Raycast({{0.9F, -0.9F, 0}, {0, 0, 1}})->distance, 10, 1e-4F);
  EXPECT_NEAR(Physics::Raycast({{0, 0, 20}, {0, 0, -1}})->distance, 10, 1e-4F);
  EXPECT_FALSE(Physics::Raycast({{1.1F, 0, 0}, {0, 0, 1}}));

  // The quad faces -z: a ray from behind passes through it.
  flat->SetConvex(false);
  // The same ray as above, at an off-centre point, has to hit again after the switch, so the shape
  // must be rebuilt when convex changes.
  EXPECT_THAT(Physics::Raycast({{0.9F, -0.9F, 0}, {0, 0, 1}})->normal, IsNear(Vector3{0, 0, -1}));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 20}, {0, 0, -1}}));
  // A mirror turns it round.
  flat->transform().SetLocalScale({-1, 1, 1});
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}));
  EXPECT_THAT(Physics::Raycast({{0, 0, 20}, {0, 0, -1}})->normal, IsNear(Vector3{0, 0, 1}));

  // A mesh holds no more than what it was when it was given.
  flat->SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 20}, {0, 0, -1}}));
}

TEST_F(RigidbodyTest, ASurfaceMeshHoldsUpABodyAndADestroyedBodyLeavesTheWorld) {
  auto quad = New<Mesh>();
  quad->SetQuad({-5, -5, 10, 10});
  const auto floor = SceneObject::Create();
  floor->transform().SetEulerAngles({-90, 0, 0});
  floor->AddComponent<MeshHolder>()->sharedMesh = quad;
  // The collider is not made convex, so the body is held by the flat surface of the mesh itself.
  floor->AddComponent<MeshCollider>();

  const auto body = Body<SphereCollider>({0, 2, 0});
  const auto other = Body<SphereCollider>({3, 2, 0});
  Steps(64);
  EXPECT_NEAR(body->transform().position().y, 0.5F, 0.02F);
  // The floor and two bodies: a body and its collider count as one object.
  EXPECT_EQ(world().objectCount(), 3);

  body->sceneObject().DestroyNow();
  // Here just the collider goes. The body stays in the world without a shape, so the count is 2
  // and not 1.
  other->sceneObject().GetComponent<SphereCollider>()->Destroy();
  Steps(2);
  EXPECT_EQ(world().objectCount(), 2);
  // Without its collider the other falls through the floor.
  Steps(32);
  EXPECT_LT(other->transform().position().y, -1);
  // The removal is counted after a step. The floor alone then remains, although no body is left.
  other->Destroy();
  Steps(1);
  EXPECT_EQ(world().objectCount(), 1);
}

TEST_F(RigidbodyTest, ABodyAtRestFallsWhenTheGroundMovesOrGoes) {
  const auto ground = Ground();
  const auto body = Body({0, 0.5F, 0});
  Steps(32 * 3);
  // The point of the test is the waking: a sleeping body would hang in the air if a change to what
  // it rests on did not rouse it.
  ASSERT_TRUE(body->IsSleeping());
  // The ground's top goes from 0 to -1, so the body comes to rest at -0.5.
  ground->transform().SetPosition({0, -1.5F, 0});
  Steps(32 * 3);
  EXPECT_NEAR(body->transform().position().y, -0.5F, 0.02F);

  // Nowhere is no place for the ground: it is gone until it comes back.
  ground->transform().SetPosition({0, std::numeric_limits<float>::quiet_NaN(), 0});
  // Four steps fall 9.81 / 1024 × 10 ≈ 0.1, enough to pass -0.55 from a rest at -0.5.
  Steps(4);
  EXPECT_LT(body->transform().position().y, -0.55F);
  ground->transform().SetPosition({0, -10.5F, 0});
  Steps(32 * 3);
  EXPECT_NEAR(body->transform().position().y, -9.5F, 0.02F);

  // Switching the ground off counts as taking it away, and again the resting body has to wake.
  ground->sceneObject().SetActive(false);
  Steps(8);
  EXPECT_LT(body->transform().position().y, -9.6F);
}

TEST_F(RigidbodyTest, AWorldOfCollidersWithoutBodiesIsNeverBuilt) {
  // The boxes stand 2 apart, so none of them touches its neighbour.
  for (int index = 0; index < 100; ++index) Place({index * 2.0F, 0, 0});
  Steps(4);
  // Colliders alone cost the world nothing. The first body brings them in: 100 and itself make
  // 101.
  EXPECT_EQ(world().objectCount(), 0);
  const auto body = Body({0, 10, 0});
  // Destroying the Rigidbody leaves its object alive, so this reference stays valid to the end of
  // the test.
  const Transform& left = body->transform();
  Steps(1);
  EXPECT_EQ(world().objectCount(), 101);
  // Its collider stays behind as a fixed one, which the next body meets.
  body->Destroy();
  Steps(1);
  // The collider left behind is not counted yet, because without a body nothing is entered. It
  // comes in with the next body: 100 + 1 + 1 = 102.
  EXPECT_EQ(world().objectCount(), 100);
  const auto next = Body<SphereCollider>({0, 12, 0});
  Steps(1);
  EXPECT_EQ(world().objectCount(), 102);
  Steps(32 * 2);
  // The ball rests on the box that was left behind: half the box and the ball's radius make 1
  // between their middles.
  EXPECT_NEAR(next->transform().position().y, left.position().y + 1, 0.01F);
}

// Keeps a copy of each collision, so a test can look at it after the steps have run.
class Toucher final : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) { met.push_back(collision); }

  std::vector<Collision> met;
};

/// Hands its collisions to a script's table, as the components that scripts bind do.
class ScriptToucher final : public Component {
 public:
  // The table is passed as self and the collision as the argument. It has to be set before the
  // first contact, as it is used without a check.
  void OnCollisionEnter(const Collision& collision) { table->CallMethod("onCollisionEnter", collision); }

  Ref<LuaTable> table;
};

/// Once a process.
void DescribeTouchers() {
  // The initialiser of a static local runs once however many tests call this, so the types are not
  // registered twice.
  [[maybe_unused]] static const bool described = [] {
    Types::instance().Class<Toucher, Component>("Toucher").Method("OnCollisionEnter", &Toucher::OnCollisionEnter,
                                                                  kNative);
    Types::instance()
        .Class<ScriptToucher, Component>("ScriptToucher")
        .Method("OnCollisionEnter", &ScriptToucher::OnCollisionEnter, kNative)
        .Field("table", &ScriptToucher::table);
    return true;
  }();
}

TEST_F(RigidbodyTest, BothObjectsHearOnceThatTheirCollidersBeganToTouch) {
  DescribeTouchers();
  const auto ground = Ground();
  const auto body = Body<SphereCollider>({0, 2, 0});
  const auto underneath = ground->sceneObject().AddComponent<Toucher>();
  const auto above = body->sceneObject().AddComponent<Toucher>();
  Steps(32 * 2);
  // The ball lies on the ground for the rest of the two seconds, yet a lasting contact must be
  // told once.
  ASSERT_THAT(above->met, SizeIs(1));
  // A reference into the vector: the second landing adds to it and may move its elements, so this
  // must not be read after that.
  const Collision& landing = above->met[0];
  EXPECT_EQ(landing.collider.get(), ground.get());
  // The ground has no Rigidbody, so the ball is told of a collider alone.
  EXPECT_FALSE(landing.rigidbody);
  // Seen from the ball, the ground comes up towards it. The fall of 1.5 ends at about √(2 × 9.81 ×
  // 1.5) ≈ 5.4.
  EXPECT_GT(landing.relativeVelocity.y, 4);
  ASSERT_THAT(landing.contacts, Not(IsEmpty()));
  EXPECT_THAT(landing.contacts[0].normal, IsNear(Vector3{0, 1, 0}));
  EXPECT_NEAR(landing.contacts[0].point.y, 0, 0.05F);

  ASSERT_THAT(underneath->met, SizeIs(1));
  EXPECT_EQ(underneath->met[0].rigidbody.get(), body.get());
  EXPECT_EQ(underneath->met[0].collider.get(), body->GetComponent<SphereCollider>().get());
  // The normal points towards the object that is told, so the two sides get opposite ones.
  EXPECT_THAT(underneath->met[0].contacts[0].normal, IsNear(Vector3{0, -1, 0}));

  // Lifted and dropped again, it lands anew.
  body->transform().SetPosition({0, 2, 0});
  Steps(32 * 2);
  EXPECT_THAT(above->met, SizeIs(2));
  EXPECT_THAT(underneath->met, SizeIs(2));
}

TEST_F(RigidbodyTest, ABodyThatFallsOntoACapsuleTellsBothOnce) {
  DescribeTouchers();
  // A log lying along x, and a ball that falls onto it from a metre above.
  const auto log = Place<CapsuleCollider>({0, 0, 0});
  // Along x and 4 long, the log reaches from -2 to 2, so the ball at 0.5 meets its straight side.
  log->SetDirection(CapsuleCollider::kX);
  log->SetHeight(4);
  const auto underneath = log->sceneObject().AddComponent<Toucher>();
  const auto body = Body<SphereCollider>({0.5F, 1.5F, 0});
  body->GetComponent<SphereCollider>()->SetRadius(0.25F);

  Script script;
  script.Set("ball", &body->sceneObject());
  script.Set("log", &log->sceneObject());
  // The handler keeps the collisions in a global, so the second script below can look at them
  // after the steps.
  script.Run(R"(
    met = {}
    ball:AddComponent(ScriptToucher).table = {onCollisionEnter = function(self, collision) met[#met + 1] = collision end}
  )");
  // Contact comes when the ball's middle is at 0.5 + 0.25 = 0.75. Eight steps fall 0.34 of the
  // 0.75 between, so nothing may be heard yet.
  Steps(8);
  EXPECT_THAT(underneath->met, IsEmpty());
  Steps(32 * 2);
  ASSERT_THAT(underneath->met, SizeIs(1));
  EXPECT_EQ(underneath->met[0].rigidbody.get(), body.get());
  // Seen from the log, the ball comes down, so y is negative here, and positive in the script on
  // the ball's side. A fall of 0.75 ends at about 3.8.
  EXPECT_LT(underneath->met[0].relativeVelocity.y, -3);
  // The ball's side: the normal points up and the contact is at the log's top, 0.5. Lists count
  // from 1 in Lua, so contacts[1] is the first.
  script.Run(R"(
    expect(#met, 1)
    local collision = met[1]
    expect(collision.sceneObject, log)
    expect(collision.collider, log:GetComponent(Host.CapsuleCollider))
    expect(collision.rigidbody, nil)
    expect(collision.relativeVelocity.y > 3, true)
    expect(math.abs(collision.contacts[1].normal.y - 1) < 0.05, true)
    expect(math.abs(collision.contacts[1].point.y - 0.5) < 0.05, true)
  )");
  // It lies on the top of the log.
  EXPECT_NEAR(body->transform().position().y, 0.75F, 0.02F);

  // A capsule that a body carries stands on its end.
  Ground();
  const auto standing = Body<CapsuleCollider>({5, 3, 5});
  Steps(32 * 3);
  // The middle at 1 is half of the capsule's height of 2, so it stands; lying on its side it would
  // be at 0.5.
  EXPECT_NEAR(standing->transform().position().y, 1, 0.05F);
}

TEST_F(RigidbodyTest, ScriptsMakeDebris) {
  Ground();
  Script script;
  // The piece is 0.25 thick with its corner at the object's origin.
  script.Set("mesh", Piece({0, 0, 0}));
  // The mass of 0 becomes the least mass, so the plain force of 1 adds much speed to the 1 of
  // VelocityChange. A frame is 1/32 s: under a gravity of 20 the speed after one is 20 / 32 =
  // 0.625, just past the 0.6 asked for. Values with NaN or infinity have to be dropped as a whole,
  // for speed, force and position alike, so the piece goes on falling and its x stays exactly the
  // same.
  script.Run(R"(
    local piece = Host.SceneObject("piece")
    piece.transform.position = Host.Vector3(0, 3, 0)
    piece:AddComponent(Host.MeshHolder).mesh = mesh
    piece:AddComponent(Host.MeshCollider).convex = true
    local body = piece:AddComponent(Host.Rigidbody)
    body.mass = 0
    body.useGravity = false
    expect(body.mass > 0, true)
    expect(piece:GetComponent(Host.MeshCollider).sharedMesh, mesh)
    body:AddForce(Host.Vector3(0, 0, 1), Host.ForceMode.VelocityChange)
    body:AddForce(Host.Vector3(0, 0, 1))
    frames(1)
    expect(body.velocity.z > 1, true)
    body.useGravity = true
    Host.Physics.gravity = Host.Vector3(0, -20, 0)
    body.velocity = Host.Vector3()
    frames(1)
    expect(body.velocity.y < -0.6, true)
    expect(body.isKinematic, false)
    expect(body:IsSleeping(), false)

    -- Nonsense leaves the body where it was.
    local before = piece.transform.position
    body.velocity = Host.Vector3(0/0, 0, 0)
    body.angularVelocity = Host.Vector3(1/0, 0, 0)
    body:AddForce(Host.Vector3(0, 0/0, 0))
    piece.transform.position = Host.Vector3(0/0, 0, 0)
    frames(1)
    expect(piece.transform.position.y < before.y, true)
    expect(piece.transform.position.x, before.x)
  )");
}

}  // namespace
}  // namespace motte::test
