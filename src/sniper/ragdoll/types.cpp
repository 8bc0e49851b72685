/*
 * Registers the two ragdoll components and their public methods for lookup by name. Both are
 * declared as kinds of Component, and both fields of DollUtils are registered with kScriptStored.
 */
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "sniper/ragdoll/DollUtils.h"
#include "sniper/ragdoll/ItemBreakable.h"

namespace motte {

void DescribeSniperRagdoll(Types& types) {
  types.Class<ItemBreakable, Component>("Vantrel_Core.ItemBreakable").Method("Break", &ItemBreakable::Break);
  types.Class<DollUtils, Component>("Vantrel_Core.DollUtils")
      .Field("Model", &DollUtils::Model, kScriptStored)
      .Field("TargetList", &DollUtils::TargetList, kScriptStored)
      .Method("Run", &DollUtils::Run)
      .Method("CopyComponent", &DollUtils::CopyComponent);
}

}  // namespace motte
