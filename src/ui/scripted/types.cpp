#include "host/core/Describe.h"
#include "ui/scripted/LuaBuildItems.h"
#include "ui/scripted/LuaItemsParams.h"
#include "ui/scripted/LuaToolTips.h"
#include "ui/scripted/LuaWindows.h"

namespace motte {
namespace {

template <class T>
ClassBuilder<T> WithScriptBinding(ClassBuilder<T> builder) {
  return builder.Field("luaPath", &T::luaPath, kScript | kStored)
      .Field("paramsLen", &T::paramsLen, kScript | kStored)
      .Field("parmasList", &T::parmasList, kScript | kStored)
      .Method("GetParamsIndex", &T::GetParamsIndex);
}

}  // namespace

void DescribeUiScripted(Types& types) {
  // The hooks are virtual, and described with the base.
  WithScriptBinding(types.Class<LuaWindows, Windows>("GameFrameWork.LuaWindows"))
      .Field("luaItemsAutoActive", &LuaWindows::luaItemsAutoActive, kScript | kStored)
      .Field("autoClearLabel", &LuaWindows::autoClearLabel, kScript | kStored)
      .Field("_luaInstance", &LuaWindows::_luaInstance)
      .Field("windowParam", &LuaWindows::windowParam);

  WithScriptBinding(types.Class<LuaItems, Component>("GameFrameWork.LuaItems"))
      .Property("luaTable", &LuaItems::luaTable)
      .Method("TweenEvent", &LuaItems::TweenEvent)
      .Method("WidgetTweenEvent", &LuaItems::WidgetTweenEvent)
      .Method("OnLocalize", &LuaItems::OnLocalize, kNative);

  types.Class<LuaItemsParams, LuaItems>("GameFrameWork.LuaItemsParams").Unlisted();

  types.Class<LuaBuildItems, LuaItems>("GameFrameWork.LuaBuildItems")
      .Method("OnPointerClick", &LuaBuildItems::OnPointerClick)
      .Method("OnPointerDown", &LuaBuildItems::OnPointerDown)
      .Method("OnPointerUp", &LuaBuildItems::OnPointerUp)
      .Method("OnPointerExit", &LuaBuildItems::OnPointerExit);

  types.Class<LuaToolTips, Component>("GameFrameWork.LuaToolTips")
      .Unlisted()
      .Field("titleFile", &LuaToolTips::titleFile, kScript | kStored)
      .Field("titleKey", &LuaToolTips::titleKey, kScript | kStored)
      .Field("contentFile", &LuaToolTips::contentFile, kScript | kStored)
      .Field("contentKey", &LuaToolTips::contentKey, kScript | kStored)
      .Method("ClickHandler", &LuaToolTips::ClickHandler);
}

}  // namespace motte
