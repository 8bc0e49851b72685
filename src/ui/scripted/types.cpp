#include "host/core/Describe.h"
#include "ui/scripted/LuaBuildItems.h"
#include "ui/scripted/LuaItemsParams.h"
#include "ui/scripted/LuaToolTips.h"
#include "ui/scripted/LuaWindows.h"

namespace motte {
namespace {

constexpr unsigned kBoth = kScript | kStored;

template <class T>
ClassBuilder<T> WithScriptBinding(ClassBuilder<T> builder) {
  return builder.Field("luaPath", &T::luaPath, kBoth)
      .Field("paramsLen", &T::paramsLen, kBoth)
      .Field("parmasList", &T::parmasList, kBoth)
      .Method("GetParamsIndex", &T::GetParamsIndex);
}

}  // namespace

void DescribeUiScripted(Types& types) {
  // The hooks are virtual, and described with the base.
  WithScriptBinding(types.Class<LuaWindows, Windows>("GameFrameWork.LuaWindows"))
      .Field("luaItemsAutoActive", &LuaWindows::luaItemsAutoActive, kBoth)
      .Field("autoClearLabel", &LuaWindows::autoClearLabel, kBoth)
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
      .Field("titleFile", &LuaToolTips::titleFile, kBoth)
      .Field("titleKey", &LuaToolTips::titleKey, kBoth)
      .Field("contentFile", &LuaToolTips::contentFile, kBoth)
      .Field("contentKey", &LuaToolTips::contentKey, kBoth)
      .Method("ClickHandler", &LuaToolTips::ClickHandler);
}

}  // namespace motte
