#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/canvas/CanvasText.h"
#include "host/canvas/Dropdown.h"
#include "host/core/Describe.h"
#include "host/physics/Collider.h"
#include "host/ragdoll/RagdollManager.h"
#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "host/tween/PathTween.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/lightmaps/LightMapInfo.h"

namespace motte {

// `Getter` takes nothing and returns a `Value`, and `Setter` receives one. Together they let the
// `TweenTo` overloads read and write whatever the caller animates, without knowing its type.
void DescribeSniperHelpers(Types& types) {
  using F = ExtendFunction;
  using Getter = Callback<Value()>;
  using Setter = Callback<void(const Value&)>;
  // `TweenTo` is registered five times under one name. Four entries need `Overload` with the exact
  // parameter list, because the address of an overloaded function is ambiguous without it; the
  // fifth is `TweenRotationTo`, which has a C++ name of its own and needs no such choice. When a
  // `TweenTo` signature changes, its list here must change too. `Defaults(true)` follows
  // `SetTextWithEllipsis` directly, so a new entry must not be put between the two.
  types.Class<ExtendFunction>("Vantrel_Core.ExtendFunction")
      .StaticMethod("TweenPathEx", &F::TweenPathEx)
      .StaticMethod("TweenTo", Overload<Getter, Setter, float, float>(&F::TweenTo))
      .StaticMethod("TweenTo", Overload<Getter, Setter, float, float, Action>(&F::TweenTo))
      .StaticMethod("TweenTo", Overload<Getter, Setter, Vector3, float, Action, std::string>(&F::TweenTo))
      .StaticMethod("TweenTo", &F::TweenRotationTo)
      .StaticMethod("TweenTo", Overload<Getter, Setter, Color, float, Action>(&F::TweenTo))
      .StaticMethod("DOFieldOfView", &F::DOFieldOfView)
      .StaticMethod("TweenLookAt", &F::TweenLookAt)
      .StaticMethod("GetNpcEscapePath", &F::GetNpcEscapePath)
      .StaticMethod("StartHitReaction", &F::StartHitReaction)
      .StaticMethod("StartRagdoll", &F::StartRagdoll)
      .StaticMethod("DisableRagdoll", &F::DisableRagdoll)
      .StaticMethod("RaycastAll", &F::RaycastAll)
      .StaticMethod("GetRayCastFirstOfAll", &F::GetRayCastFirstOfAll)
      .StaticMethod("CheckNpcRaycast", &F::CheckNpcRaycast)
      .StaticMethod("VectorIsRight", &F::VectorIsRight)
      .StaticMethod("TurnToTargetAngle", &F::TurnToTargetAngle)
      .StaticMethod("Play3DSound", &F::Play3DSound)
      .StaticMethod("Stop3DSound", &F::Stop3DSound)
      .StaticMethod("SetState", &F::SetState)
      .StaticMethod("SetSwitch", &F::SetSwitch)
      .StaticMethod("ChangeSoundSwitch", &F::ChangeSoundSwitch)
      .StaticMethod("ClearDic", &F::ClearDic)
      .StaticMethod("PopulateText", &F::PopulateText)
      .StaticMethod("SetTextWithEllipsis", &F::SetTextWithEllipsis)
      .Defaults(true)
      .StaticMethod("InitDropDown", &F::InitDropDown)
      .StaticMethod("EnableHumanShader", &F::EnableHumanShader)
      .StaticMethod("UpdateShadowMaterials", &F::UpdateShadowMaterials)
      .StaticMethod("UpdateFadeMaterials", &F::UpdateFadeMaterials)
      .StaticMethod("ReFadeMaterials", &F::ReFadeMaterials)
      .StaticMethod("AddMaterial", &F::AddMaterial)
      // Mesh combining and levels of detail.
      .StaticMethod("CombineMeshMat", &F::CombineMeshMat)
      .StaticMethod("LodGroup", &F::LodGroup)
      .StaticMethod("PlayParticle", &F::PlayParticle)
      .StaticMethod("PlayUnscaleAnimation", &F::PlayUnscaleAnimation)
      .StaticMethod("LoadSniperScene", &F::LoadSniperScene)
      // Light maps.
      .StaticMethod("SetLightMapData", &F::SetLightMapData)
      // Cut-scenes and haptics.
      .StaticMethod("InitCutSceneItem", &F::InitCutSceneItem)
      .StaticMethod("PlayCutScene", &F::PlayCutScene)
      .StaticMethod("Vibration", &F::Vibration);
}

}  // namespace motte
