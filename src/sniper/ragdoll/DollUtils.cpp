/*
 * Scales the masses of a ragdoll's bodies, and carries the settings of one component over to
 * another object through the type's member descriptions. IsCopied decides which members
 * CopyComponent transfers.
 */
#include "sniper/ragdoll/DollUtils.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Type.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte {
namespace {

/// Tripled so that the joints of the doll hold its limbs together under a hit.
constexpr float kMassFactor = 3;

bool IsCopied(const Member& member) {
  return !member.isStatic && member.getter && member.setter && member.name != "name" &&
         member.name != "connectedBody" &&
         (member.kind == Member::Kind::Field || member.kind == Member::Kind::Property);
}

}  // namespace

void DollUtils::Run() {
  for (const Handle<Rigidbody>& body : sceneObject().GetComponentsInChildren<Rigidbody>()) {
    // The factor applies to the current mass, so calls add up: a mass of 2 becomes 6, then 18 on a
    // second call.
    if (body->isActiveAndEnabled()) body->SetMass(body->mass() * kMassFactor);
  }
}

Handle<Component> DollUtils::CopyComponent(Handle<Component> component, Handle<SceneObject> destination) const {
  if (!component) throw Error("DollUtils.CopyComponent needs a component");
  if (!destination) throw Error("DollUtils.CopyComponent needs a destination object");
  if (dynamic_cast<Transform*>(component.get())) throw Error("DollUtils.CopyComponent cannot copy a transform");
  const Type& type = component->type();
  Handle<Component> copy;
  for (const Handle<Component>& present : destination->components()) {
    // Only the exact same type matches, not a derived one, and the first match is used.
    if (&present->type() == &type) {
      copy = present;
      break;
    }
  }
  if (!copy) copy = destination->AddComponent(type);
  // The match is the source itself when the destination is its own object, which leaves nothing to
  // copy.
  if (copy == component) return copy;
  Value target(copy);
  for (const Member* member : type.AllMembers()) {
    if (IsCopied(*member)) member->Set(target, member->Get(Value(component)));
  }
  return copy;
}

}  // namespace motte
