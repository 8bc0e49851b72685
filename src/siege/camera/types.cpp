/*
 * Describes the camera rig to the host's type table by chaining one entry per public member, each
 * pairing a string name with a member pointer or a setter.
 */
#include "host/core/Describe.h"
#include "host/scene/Transform.h"
#include "siege/camera/SiegeCameraControler.h"

namespace motte {

// The names are plain strings, so renaming a C++ member leaves its described name as it was. The
// rig's private state, such as the pending glide and the eased zoom, has no entry here.
void DescribeSiegeCamera(Types& types) {
  using Rig = SiegeCameraControler;
  // SetLookAtDir is entered twice under one name; Overload picks each by its parameter list, since
  // the bare member pointer would be ambiguous. onCameraEvent gets nullptr in place of a getter,
  // and its setter replaces the callback held before.
  types.Class<Rig, Component>("SiegeCameraControler")
      .StaticField("OUT_POINT", &Rig::OUT_POINT)
      .Method("PointToPos", &Rig::PointToPos)
      .Method("ClearMove", &Rig::ClearMove)
      .Method("SetLookAtDir", Overload<Handle<Transform>, bool>(&Rig::SetLookAtDir))
      .Method("SetLookAtDir", Overload<Handle<Transform>, float, float>(&Rig::SetLookAtDir))
      .Method("GetCurLookAtPosition", &Rig::GetCurLookAtPosition)
      .Method("ForceUpdatePosition", &Rig::ForceUpdatePosition)
      .Method("ForceUpdateLookAtDir", &Rig::ForceUpdateLookAtDir)
      .Method("OnCameraAnimEvent", &Rig::OnCameraAnimEvent)
      .Property("onCameraEvent", nullptr,
                [](Rig& rig, Callback<void(const std::string&)> onCameraEvent) { rig.onCameraEvent = onCameraEvent; })
      .Field("moveSmooth", &Rig::moveSmooth, kScriptStored)
      .Field("zoomSmooth", &Rig::zoomSmooth, kScriptStored)
      .Field("zoom", &Rig::zoom, kScriptStored)
      .Field("lookAtTarget", &Rig::lookAtTarget, kScriptStored)
      .Field("lookAtTargetMoveSmooth", &Rig::lookAtTargetMoveSmooth, kScriptStored)
      .Field("endDistanceCheck", &Rig::endDistanceCheck, kScriptStored)
      .Field("dirSmooth", &Rig::dirSmooth, kScriptStored)
      .Field("dirAddSpeed", &Rig::dirAddSpeed, kScriptStored)
      .Field("dirZoom", &Rig::dirZoom, kScriptStored)
      .Field("dirZoomSmooth", &Rig::dirZoomSmooth, kScriptStored)
      .Field("isLock", &Rig::isLock, kScriptStored)
      .Field("isOnlyLook", &Rig::isOnlyLook, kScriptStored);
}

}  // namespace motte
