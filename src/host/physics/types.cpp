/*
 * Registers the physics classes under their `Host.` names, with the members that scripts may
 * reach. Each chain describes one type, and `Defaults` gives the trailing arguments of the method
 * named just before it. Properties go through getters and setters, while fields are bound straight
 * to the member, so checks on a field's value have to happen where it is used.
 */
#include "host/core/Describe.h"
#include "host/core/List.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Collision.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/MeshFracture.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/Shatter.h"
#include "host/physics/SphereCollider.h"
#include "host/render/Mesh.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

void DescribeHostPhysics(Types& types) {
  // The hit's own values are plain fields; `transform` is worked out from the collider and is null
  // when the hit has none.
  types.Class<RaycastHit>("Host.RaycastHit")
      .Field("collider", &RaycastHit::collider)
      .Field("point", &RaycastHit::point)
      .Field("normal", &RaycastHit::normal)
      .Field("distance", &RaycastHit::distance)
      .Property("transform", [](const RaycastHit& hit) { return hit.collider ? &hit.collider->transform() : nullptr; });

  // Registered ahead of the collider classes below, which name it as their base. `bounds` has a
  // getter alone, as it follows from the collider rather than being set.
  types.Class<Collider, Component>("Host.Collider")
      .Property("center", &Collider::center, &Collider::SetCenter, kScriptStored)
      .Property("bounds", &Collider::bounds)
      .Method("Raycast", &Collider::Raycast)
      .Defaults(Physics::kMaxDistance);
  types.Class<BoxCollider, Collider>("Host.BoxCollider")
      .Property("size", &BoxCollider::size, &BoxCollider::SetSize, kScriptStored);
  // Adds no member of its own to what `BoxCollider` registers.
  types.Class<BoxCollider2D, BoxCollider>("Host.BoxCollider2D");
  types.Class<SphereCollider, Collider>("Host.SphereCollider")
      .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius, kScriptStored);
  types.Class<CapsuleCollider, Collider>("Host.CapsuleCollider")
      .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius, kScriptStored)
      .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight, kScriptStored)
      .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection, kScriptStored);
  types.Class<MeshCollider, Collider>("Host.MeshCollider")
      .Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::SetSharedMesh, kScriptStored)
      .Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex, kScriptStored);

  // The names are spelled out one by one, so a new `ForceMode` value stays unknown to scripts
  // until it is added here too.
  types.Enum<ForceMode>("Host.ForceMode", {{"Force", ForceMode::Force},
                                           {"Impulse", ForceMode::Impulse},
                                           {"VelocityChange", ForceMode::VelocityChange},
                                           {"Acceleration", ForceMode::Acceleration}});
  // Both list types register a constructor without arguments, which the hit and contact types here
  // do not.
  types.Class<List<RaycastHit>, ListBase>("Host.RaycastHitList").Constructor<>();
  types.Class<List<Handle<Rigidbody>>, ListBase>("Host.RigidbodyList").Constructor<>();
  // Script values pass through the same setters as native ones: a mass of 0 becomes `kMinMass`,
  // and a velocity that is not finite is dropped. `worldCenterOfMass` has no setter, as it follows
  // from the carried colliders and the object's pose.
  types.Class<Rigidbody, Component>("Host.Rigidbody")
      .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass, kScriptStored)
      .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity, kScriptStored)
      .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic, kScriptStored)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity, kScriptStored)
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity, kScriptStored)
      .Property("worldCenterOfMass", &Rigidbody::worldCenterOfMass)
      .Method("AddForce", &Rigidbody::AddForce)
      .Defaults(ForceMode::Force)
      .Method("IsSleeping", &Rigidbody::IsSleeping)
      .Method("WakeUp", &Rigidbody::WakeUp);

  types.Class<ContactPoint>("Host.ContactPoint")
      .Field("point", &ContactPoint::point)
      .Field("normal", &ContactPoint::normal);
  // Both computed properties start from `collider` and not from `rigidbody`, so they also work for
  // a collision with something that no body carries.
  types.Class<Collision>("Host.Collision")
      .Field("collider", &Collision::collider)
      .Field("rigidbody", &Collision::rigidbody)
      .Field("relativeVelocity", &Collision::relativeVelocity)
      .Field("contacts", &Collision::contacts)
      .Property(
          "sceneObject",
          [](const Collision& collision) { return collision.collider ? &collision.collider->sceneObject() : nullptr; })
      .Property("transform", [](const Collision& collision) {
        // Null when the collision has no collider.
        return collision.collider ? &collision.collider->transform() : nullptr;
      });

  // Of the fracture helpers only the volume is registered; cutting is reached through
  // `Shatter::Fragment`.
  types.Class<MeshFracture>("Host.MeshFracture").StaticMethod("Volume", &MeshFracture::Volume);
  // `cuts` is a plain field and takes any number; `Fragment` clamps it when it runs. The default
  // of 0 is the one mode that `Fragment` accepts.
  types.Class<Shatter, Component>("Host.Shatter")
      .Method("Fragment", &Shatter::Fragment)
      .Defaults(0)
      .Field("fractureCenter", &Shatter::fractureCenter, kScriptStored)
      .Field("cuts", &Shatter::cuts, kScriptStored)
      .Field("mass", &Shatter::mass, kScriptStored)
      .Field("useGravity", &Shatter::useGravity, kScriptStored);

  // The two defaults stand for the last two arguments, distance and layers, in that order.
  types.Class<Physics>("Host.Physics")
      .StaticMethod("Raycast", &Physics::Raycast)
      .Defaults(Physics::kMaxDistance, Physics::kAllLayers)
      .StaticMethod("RaycastAll", &Physics::RaycastAll)
      .Defaults(Physics::kMaxDistance, Physics::kAllLayers)
      .StaticProperty("gravity", &Physics::gravity, &Physics::SetGravity);
}

}  // namespace motte::inline host
