/*
 * Checks the ragdoll calls of ExtendFunction, the breaking of a prop through ItemBreakable, and
 * the mass and copy tools of DollUtils. The tests build small trees of scene objects in C++ and
 * hand them to Lua by name, so a change made by a script is checked on the same objects in C++.
 * The ragdoll test also lets frames pass between its calls, so that a reaction is under way before
 * the next call arrives.
 */
#include "host/core/Random.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/Shatter.h"
#include "host/ragdoll/RagdollManager.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/ragdoll/DollUtils.h"
#include "sniper/ragdoll/ItemBreakable.h"
#include "support/Script.h"
#include "support/Solids.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(RagdollHelpersTest, ScriptsHitAPartThroughItsTransformAndItsOwnManagerTakesIt) {
  // A step of 1/32 is exact in a float, so adding up steps brings in no rounding.
  Clock::SetFixedDeltaTime(1.0F / 32);
  const Handle<SceneObject> figure = SceneObject::Create("Figure");
  const Handle<RagdollManager> manager = figure->AddComponent<RagdollManager>();
  const Handle<SceneObject> hips = SceneObject::Create("Hips", figure->transform());
  const Handle<SceneObject> head = SceneObject::Create("Head", hips->transform());
  head->transform().SetLocalPosition({0, 0.5F, 0});
  manager->AddBodyPart(hips->transform(), 0.1F, 0.5F, 2);
  manager->AddBodyPart(head->transform(), 0.1F, 0.2F, 1);
  // This object lies outside the figure and has no body part, so a hit on it does nothing even
  // when a valid manager is passed with it.
  const Handle<SceneObject> stranger = SceneObject::Create("Stranger");

  Script script;
  script.Set("manager", manager);
  script.Set("head", head->transform());
  script.Set("stranger", stranger->transform());
  // The two Start calls find the manager from the part they are given, here two levels below the
  // figure, so nil in its place does no harm. DisableRagdoll gets no part and works on its
  // argument; with nil it does nothing.
  script.Run(R"(
    local F = Vantrel_Core.ExtendFunction
    local V = Host.Vector3
    -- No body part there: nothing.
    F.StartRagdoll(manager, stranger, V(3, 0, 0))
    expect(manager.isRagdolled, false)
    -- The manager argument is not what takes the hit.
    F.StartHitReaction(nil, head, V(3, 0, 0))
    expect(manager.isReacting, true)
    frames(8)
    F.StartRagdoll(nil, head, V(3, 0, 0))
    expect(manager.isRagdolled, true)
    frames(4)
    F.DisableRagdoll(manager)
    expect(manager.state, Host.RagdollManager.State.BlendToAnimation)
    F.DisableRagdoll(nil)
  )");
  // While blending back the body is kinematic again, so forces no longer move the hips.
  EXPECT_TRUE(hips->GetComponent<Rigidbody>()->isKinematic());
}

TEST(RagdollHelpersTest, ABreakablePropShattersFromItsFractureCentre) {
  // A fixed seed makes whatever is drawn from Random during the break repeat from run to run.
  Random::InitState(3);
  const Handle<SceneObject> prop = SceneObject::Create("Prop");
  const Handle<ItemBreakable> breakable = prop->AddComponent<ItemBreakable>();
  // Nothing to shatter yet.
  breakable->Break();

  const Handle<SceneObject> crate = SceneObject::Create("Crate", prop->transform());
  crate->AddComponent<MeshHolder>()->SetMesh(BoxMesh({-0.5F, -0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}));
  crate->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Unlit/Color"));
  const Handle<Shatter> shatter = crate->AddComponent<Shatter>();
  RunFrames(1);
  Script script;
  script.Set("prop", prop);
  // The prop itself carries no Shatter. Break finds the one on its child, gives it the fixed
  // fracture centre and lets it break; the crate is then switched off, not destroyed.
  script.Run("prop:GetComponent(Vantrel_Core.ItemBreakable):Break()");
  EXPECT_EQ(shatter->fractureCenter, ItemBreakable::kFractureCenter);
  EXPECT_FALSE(crate->activeSelf());
  const std::vector<Handle<Rigidbody>> pieces = prop->GetComponentsInChildren<Rigidbody>();
  EXPECT_GE(pieces.size(), 2U);
  // The pieces hang two levels below the prop, under a holder beside the crate. Under the crate
  // itself they would be hidden along with it.
  for (const Handle<Rigidbody>& piece : pieces)
    EXPECT_EQ(piece->transform().parent()->parent().get(), &prop->transform());

  // Broken once: the hidden crate does not break again into a second set of pieces.
  breakable->Break();
  EXPECT_EQ(prop->GetComponentsInChildren<Rigidbody>().size(), pieces.size());
  // The two children are the crate and the holder of the pieces; a second break would have added a
  // third.
  EXPECT_EQ(prop->transform().childCount(), 2);
}

TEST(RagdollHelpersTest, DollUtilsTriplesActiveBodiesAndCopiesComponentsByMember) {
  const Handle<SceneObject> doll = SceneObject::Create("Doll");
  const Handle<DollUtils> utils = doll->AddComponent<DollUtils>();
  const Handle<SceneObject> arm = SceneObject::Create("Arm", doll->transform());
  const Handle<SceneObject> leg = SceneObject::Create("Leg", doll->transform());
  const Handle<Rigidbody> armBody = arm->AddComponent<Rigidbody>();
  armBody->SetMass(2);
  const Handle<Rigidbody> legBody = leg->AddComponent<Rigidbody>();
  legBody->SetMass(2);
  leg->SetActive(false);
  // Run multiplies the mass by three, from 2 to 6 for the arm. The leg was switched off before the
  // call and keeps its 2, so this order matters.
  utils->Run();
  EXPECT_FLOAT_EQ(armBody->mass(), 6);
  EXPECT_FLOAT_EQ(legBody->mass(), 2);

  const Handle<BoxCollider> box = arm->AddComponent<BoxCollider>();
  box->SetSize({1, 2, 3});
  box->SetCenter({0, 1, 0});
  armBody->SetUseGravity(false);
  const Handle<SceneObject> target = SceneObject::Create("Target");
  // Added where missing, reused where present.
  const Handle<Component> copied = utils->CopyComponent(box, target);
  ASSERT_TRUE(copied);
  // The returned handle is the component on the target, not the source.
  EXPECT_EQ(copied, Handle<Component>(target->GetComponent<BoxCollider>()));
  EXPECT_EQ(target->GetComponent<BoxCollider>()->size(), (Vector3{1, 2, 3}));
  EXPECT_EQ(target->GetComponent<BoxCollider>()->center(), (Vector3{0, 1, 0}));
  // Added before the copy, so that the copy has to land in this body. One Rigidbody at the end,
  // with the arm's mass of 6, shows that no second one was made.
  const Handle<Rigidbody> present = target->AddComponent<Rigidbody>();
  Script script;
  script.Set("utils", utils);
  script.Set("body", armBody);
  script.Set("target", target);
  script.Run(R"(
    local copy = utils:CopyComponent(body, target)
    expect(copy.mass, 6)
    expect(copy.useGravity, false)
  )");
  EXPECT_EQ(target->GetComponents<Rigidbody>().size(), 1U);
  EXPECT_FLOAT_EQ(present->mass(), 6);
  // A transform is refused with an error rather than copied.
  EXPECT_THAT([&] { utils->CopyComponent(arm->transform(), target); }, FailsWith("transform"));
}

}  // namespace
}  // namespace motte::test
