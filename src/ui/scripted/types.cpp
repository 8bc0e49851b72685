/*
 * Describes the scripted windows, items and tool tips to the script layer. Windows and items share
 * no component base that holds the binding, so WithScriptBinding adds the same entries to both
 * builders. The classes derived from LuaItems name it as their base and list only what they add.
 */
#include "host/core/Describe.h"
#include "ui/scripted/LuaBuildItems.h"
#include "ui/scripted/LuaItemsParams.h"
#include "ui/scripted/LuaToolTips.h"
#include "ui/scripted/LuaWindows.h"

namespace motte {
namespace {

// Takes the described class as T and returns the builder, so that the caller can go on with the
// class's own entries. A new script-visible member of ScriptBinding belongs here, to reach windows
// and items alike.
template <class T>
ClassBuilder<T> WithScriptBinding(ClassBuilder<T> builder) {
  return builder.Field("luaPath", &T::luaPath, kScriptStored)
      .Field("paramsLen", &T::paramsLen, kScriptStored)
      .Field("parmasList", &T::parmasList, kScriptStored)
      .Method("GetParamsIndex", &T::GetParamsIndex);
}

}  // namespace

void DescribeUiScripted(Types& types) {
  // The hooks are virtual, and described with the base.
  WithScriptBinding(types.Class<LuaWindows, Windows>("GameFrameWork.LuaWindows"))
      .Field("luaItemsAutoActive", &LuaWindows::luaItemsAutoActive, kScriptStored)
      .Field("autoClearLabel", &LuaWindows::autoClearLabel, kScriptStored)
      .Field("_luaInstance", &LuaWindows::_luaInstance)
      .Field("windowParam", &LuaWindows::windowParam);

  // The luaTable property is bound to a function, not a field: reading it from a script can run
  // the item's own script.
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
      .Field("titleFile", &LuaToolTips::titleFile, kScriptStored)
      .Field("titleKey", &LuaToolTips::titleKey, kScriptStored)
      .Field("contentFile", &LuaToolTips::contentFile, kScriptStored)
      .Field("contentKey", &LuaToolTips::contentKey, kScriptStored)
      .Method("ClickHandler", &LuaToolTips::ClickHandler);
}

}  // namespace motte
