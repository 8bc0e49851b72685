#include "host/core/Describe.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

void DescribeHostPhysics(Types& types) {
  types.Class<RaycastHit>("Host.RaycastHit")
      .Field("collider", &RaycastHit::collider)
      .Field("point", &RaycastHit::point)
      .Field("normal", &RaycastHit::normal)
      .Field("distance", &RaycastHit::distance)
      .Property("transform", [](const RaycastHit& hit) { return hit.collider ? &hit.collider->transform() : nullptr; });

  types.Class<Collider, Component>("Host.Collider")
      .Property("center", &Collider::center, &Collider::SetCenter, kScriptStored)
      .Property("bounds", &Collider::bounds)
      .Method("Raycast", &Collider::Raycast)
      .Defaults(Physics::kMaxDistance);
  types.Class<BoxCollider, Collider>("Host.BoxCollider")
      .Property("size", &BoxCollider::size, &BoxCollider::SetSize, kScriptStored);
  types.Class<BoxCollider2D, BoxCollider>("Host.BoxCollider2D");
  types.Class<SphereCollider, Collider>("Host.SphereCollider")
      .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius, kScriptStored);

  types.Class<Physics>("Host.Physics")
      .StaticMethod("Raycast", &Physics::Raycast)
      .Defaults(Physics::kMaxDistance, Physics::kAllLayers)
      .StaticMethod("RaycastAll", &Physics::RaycastAll)
      .Defaults(Physics::kMaxDistance, Physics::kAllLayers);
}

}  // namespace motte::inline host
