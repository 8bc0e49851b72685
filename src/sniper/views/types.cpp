/*
 * Registers the view components with the type system under the names by which scripts reach them.
 * Each entry ties a script name to a C++ member, so the strings are the contract with the scripts:
 * a C++ member can be renamed freely as long as its string stays. Members without an entry, such
 * as the life-cycle overrides, `ScaleViewCanvas` and `isPointDown`, are for C++ callers only.
 */
#include "host/canvas/Button.h"
#include "host/core/Describe.h"
#include "host/render/Sprite.h"
#include "host/scene/Transform.h"
#include "host/script/LuaTable.h"
#include "sniper/views/ButtonExtension.h"
#include "sniper/views/FpsCommonAnimatorCall.h"
#include "sniper/views/FpsCommonMono.h"
#include "sniper/views/InputMono.h"
#include "sniper/views/LuaBaseBehaviour.h"
#include "sniper/views/UIManager.h"

namespace motte {

void DescribeSniperViews(Types& types) {
  // Each `Defaults` belongs to the method just before it and fills its last parameters, so it must
  // stay directly behind that method and keep the parameters' order. `OpenView` called with a path
  // alone gets a null table and an empty callback.
  types.Class<UIManager, Component>("Vantrel_Core.UIManager")
      .StaticProperty("Instance", &UIManager::Instance)
      .Method("OpenView", &UIManager::OpenView)
      .Defaults(Ref<LuaTable>(), UIManager::ViewCall())
      .Method("CloseView", &UIManager::CloseView)
      .Defaults(Action())
      .Method("CloseAllView", &UIManager::CloseAllView)
      .Method("AddViewToBgCanvas", &UIManager::AddViewToBgCanvas)
      .Method("AddViewToViewCanvas", &UIManager::AddViewToViewCanvas)
      .Method("AddViewToLaunchCanvas", &UIManager::AddViewToLaunchCanvas)
      .Method("SetBgImage", &UIManager::SetBgImage)
      .Method("SetBgCameraTransformInfo", &UIManager::SetBgCameraTransformInfo)
      .Method("BgCameraAnim", &UIManager::BgCameraAnim)
      .Method("SetBgCameraActive", &UIManager::SetBgCameraActive)
      .Method("SetEnvironmentLightingSetting", &UIManager::SetEnvironmentLightingSetting)
      .Method("GetViewCanvas", &UIManager::GetViewCanvas)
      .Method("Dispose", &UIManager::Dispose);

  // Registered without members: `UIManager` adds and initialises this component itself, so scripts
  // need none of its methods.
  types.Class<LuaBaseBehaviour, Component>("Vantrel_Core.LuaBaseBehaviour").Unlisted();

  // The two tables have a getter only, since `AddCallback` must set them together;
  // `ClearWhenRecycle` has a setter too and can be changed after binding.
  types.Class<FpsCommonMono, Component>("Vantrel_Core.FpsCommonMono")
      .Method("AddCallback", &FpsCommonMono::AddCallback)
      .Property("BindBaseLua", &FpsCommonMono::BindBaseLua)
      .Property("BindCustomLua", &FpsCommonMono::BindCustomLua)
      .Property("ClearWhenRecycle", &FpsCommonMono::ClearWhenRecycle, &FpsCommonMono::SetClearWhenRecycle)
      .Method("FireFinished", &FpsCommonMono::FireFinished)
      .Method("ReloadFinished", &FpsCommonMono::ReloadFinished)
      .Method("AimInFinished", &FpsCommonMono::AimInFinished)
      .Method("OnCollisionEnter", &FpsCommonMono::OnCollisionEnter);

  // The method strings must match the event names stored in the animation clips, which find their
  // receiver by name.
  types.Class<FpsCommonAnimatorCall, Component>("Vantrel_Core.FpsCommonAnimatorCall")
      .Method("FireStart", &FpsCommonAnimatorCall::FireStart)
      .Method("FireFinished", &FpsCommonAnimatorCall::FireFinished)
      .Method("ReloadFinished", &FpsCommonAnimatorCall::ReloadFinished)
      .Method("AimInFinished", &FpsCommonAnimatorCall::AimInFinished)
      .Field("FireStartAction", &FpsCommonAnimatorCall::FireStartAction)
      .Field("FireFinishedAction", &FpsCommonAnimatorCall::FireFinishedAction)
      .Field("ReloadFinishedAction", &FpsCommonAnimatorCall::ReloadFinishedAction)
      .Field("AimInFinishedAction", &FpsCommonAnimatorCall::AimInFinishedAction);

  types.Class<ButtonExtension, Component>("Vantrel_Core.ButtonExtension")
      .Method("GetButton", &ButtonExtension::GetButton)
      .Method("AddButtonClickListener", &ButtonExtension::AddButtonClickListener)
      .Method("AddButtonDownUpListener", &ButtonExtension::AddButtonDownUpListener);

  // A script receives drags by assigning `onDragEvent`; there is no method for adding a listener,
  // so a new function replaces the former one.
  types.Class<InputMono, Component>("Vantrel_Core.InputMono")
      .Method("OnDrag", &InputMono::OnDrag)
      .Field("onDragEvent", &InputMono::onDragEvent);
}

}  // namespace motte
