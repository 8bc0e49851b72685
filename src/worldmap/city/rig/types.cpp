/*
 * Registers the camera rig under string names, each paired with a member pointer, so a renamed
 * member needs a new pointer here while its string can stay. The glide's end, the offsets and the
 * force flags are not listed; of these, the glide and the flags are reached through the methods.
 */
#include "host/core/Describe.h"
#include "host/scene/Transform.h"
#include "worldmap/city/rig/CameraControler.h"

namespace motte {

void DescribeWorldmapCityRig(Types& types) {
  using Rig = CameraControler;
  // `OUT_POINT` is one value shared by all rigs. An idle rig holds a copy of it and is recognised
  // by comparing the two, so the value has to stay the same while rigs exist.
  types.Class<Rig, Component>("CameraControler")
      .StaticField("OUT_POINT", &Rig::OUT_POINT)
      .Method("ClearMove", &Rig::ClearMove)
      .Method("GetCurLookAtPosition", &Rig::GetCurLookAtPosition)
      .Method("PointToPos", &Rig::PointToPos)
      .Method("ForceUpdatePosition", &Rig::ForceUpdatePosition)
      .Method("ForceUpdateLookAtDir", &Rig::ForceUpdateLookAtDir)
      .Method("OnCameraAnimEvent", &Rig::OnCameraAnimEvent)
      .Field("onCameraEvent", &Rig::onCameraEvent, kScript | kWriteOnly)
      .Field("onForceUpdate", &Rig::onForceUpdate, kScript | kWriteOnly)
      .Field("lookAtTargetMoveSmooth", &Rig::lookAtTargetMoveSmooth, kScriptStored)
      .Field("moveSmooth", &Rig::moveSmooth, kScriptStored)
      .Field("dirSmooth", &Rig::dirSmooth, kScriptStored)
      .Field("zoomSmooth", &Rig::zoomSmooth, kScriptStored)
      .Field("zoom", &Rig::zoom, kScriptStored)
      .Field("lookAtTarget", &Rig::lookAtTarget, kScriptStored)
      .Field("lookAtDir", &Rig::lookAtDir, kScriptStored)
      .Field("lookAtOffset", &Rig::lookAtOffset, kScriptStored)
      .Field("cameraRotation", &Rig::cameraRotation, kScriptStored)
      .Field("rotationSmooth", &Rig::rotationSmooth, kScriptStored)
      .Field("endDistanceCheck", &Rig::endDistanceCheck, kScriptStored)
      .Field("autoRotationScale", &Rig::autoRotationScale, kScriptStored)
      .Field("autoRotationSpeed", &Rig::autoRotationSpeed, kScriptStored)
      .Field("isLock", &Rig::isLock, kScriptStored)
      .Field("isOnlyLook", &Rig::isOnlyLook, kScriptStored)
      .Field("isAutoRotation", &Rig::isAutoRotation, kScriptStored);
}

}  // namespace motte
