/*
 * Hands a character part's transform to ExtendFunction, which swaps the shader when there is no
 * light direction, and otherwise sets direction and ground height on the materials.
 */
#include "sniper/effects/CutSceneItem.h"

#include "host/core/Error.h"
#include "host/scene/Transform.h"
#include "sniper/helpers/ExtendFunction.h"

namespace motte {

void CutSceneItem::InitCutSceneItem(const Value& lightDir) {
  constexpr float kGroundHeight = 0.01F;
  if (lightDir.isNone()) return ExtendFunction::EnableHumanShader(transform(), false, false);
  const auto direction = FromValue<Vector3>(lightDir);
  ExtendFunction::UpdateShadowMaterials(transform(), {direction.x, direction.y, direction.z, 0}, kGroundHeight);
}

}  // namespace motte
