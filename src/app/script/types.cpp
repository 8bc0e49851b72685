/*
 * Registers the manager, the formula class and the event-list adapter with the type table, under
 * the names by which scripts reach them. `DescribeAppScript` is the entry point and calls
 * `DescribeLuaManager` before it describes the two smaller classes itself. Each chain ties a name
 * text to the address of a C++ member, and no member is run by this code. The texts are what
 * scripts depend on: a C++ member can be renamed freely as long as its text stays, whereas a
 * changed text breaks the scripts that use it, without any error when the C++ is built.
 */
#include "app/script/FormulaRule.h"
#include "app/script/LuaEventDelegate.h"
#include "app/script/LuaManager.h"
#include "host/core/Describe.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/Physics.h"
#include "host/scene/SceneObject.h"
#include "host/tween/Tween.h"
#include "lib/json/JSON.h"
#include "platform/PlatformManager.h"
#include "ui/toolkit/panels/UIRect.h"

namespace motte {
namespace {

/// Lets a Lua sequence stand for the function's list.
template <auto kFunction>
auto OfSequence(Values items) {
  // The list is a temporary that lives until the call has returned, so `kFunction` may read it but
  // must not give back anything that points into it. The functions wrapped below return values of
  // their own. The sequence {72, 105}, wrapped for `GetSinplePropertyByLuaByteAry`, becomes a list
  // of two numbers and gives "Hi".
  return kFunction(*ArrayList::Of(std::move(items)));
}

// Gathers static members of `LuaManager`, `LuaRuntime` and `PlatformManager` under one script
// class, so that a script need not know which C++ class holds them. A field entry takes the
// address of one particular variable, so it must name the class whose variable is meant.
// `LUA_CODE` has a getter and a setter, so an assignment by a script runs `SetLuaCode`;
// `isInitLua` is given a getter alone.
void DescribeLuaManager(Types& types) {
  // Four names are registered twice: once for a list object, and once through `OfSequence` for a
  // Lua sequence. The two entries must keep the same name text, or scripts would need to know
  // which kind they hold. `Defaults` belongs to the method just before it and fills the last four
  // parameters of `SimpleInstrSend`, so a script may pass `moduleId` and `cmd` alone. They are
  // written out here because a pointer to a function does not carry the default arguments of its
  // declaration.
  types.Class<LuaManager>("GameFrameWork.LuaManager")
      .Constructor<>()
      .StaticProperty("LUA_CODE", &LuaManager::LUA_CODE, &LuaManager::SetLuaCode)
      .StaticProperty("isInitLua", &LuaRuntime::isInitLua)
      .StaticField("USE_OBB", &LuaManager::USE_OBB)
      .StaticField("OPEN_DYNAMIC_DOWN", &LuaManager::OPEN_DYNAMIC_DOWN)
      .StaticField("isOutNetwork", &LuaManager::isOutNetwork)
      .StaticField("isDebugDevelop", &LuaManager::isDebugDevelop)
      .StaticField("isShowLog", &LuaManager::isShowLog)
      .StaticField("isGuid", &LuaManager::isGuid)
      .StaticField("isWorldNetwork", &LuaManager::isWorldNetwork)
      .StaticField("luaSvr", &LuaRuntime::luaSvr)
      .StaticField("_luaGameObj", &LuaRuntime::_luaGameObj)
      .StaticField("initLuaProgress", &LuaRuntime::initLuaProgress)
      .StaticField("mainTable", &LuaRuntime::mainTable)
      .StaticField("gamePublicManger", &LuaRuntime::gamePublicManger)
      .StaticField("mainUpdate", &LuaRuntime::mainUpdate)
      .StaticField("mainFixUpdate", &LuaRuntime::mainFixUpdate)
      .StaticField("mainLateUpdate", &LuaRuntime::mainLateUpdate)
      .StaticField("addLuaUpdate", &LuaRuntime::addLuaUpdate)
      .StaticField("removeLuaUpdate", &LuaRuntime::removeLuaUpdate)
      .StaticField("addLuaFixedUpdate", &LuaRuntime::addLuaFixedUpdate)
      .StaticField("removeLuaFixedUpdate", &LuaRuntime::removeLuaFixedUpdate)
      .StaticField("addLuaLateUpdate", &LuaRuntime::addLuaLateUpdate)
      .StaticField("removeLuaLateUpdate", &LuaRuntime::removeLuaLateUpdate)
      .StaticField("destoryCommonRes", &LuaRuntime::destoryCommonRes)
      .StaticField("bgTimeout", &LuaManager::bgTimeout)
      .StaticField("maxBgTimeout", &LuaManager::maxBgTimeout)
      .StaticField("socketResponseCount", &LuaManager::socketResponseCount)
      .StaticField("startupTime", &LuaManager::startupTime)
      .StaticField("isLuaDisposed", &LuaManager::isLuaDisposed)
      .StaticField("windowsTopAnchorSize", &PlatformManager::windowsTopAnchorSize)
      .StaticMethod("InitLua", &LuaRuntime::InitLua)
      .StaticMethod("DestoryLua", &LuaRuntime::DestoryLua)
      .StaticMethod("GetStartupCost", &LuaManager::GetStartupCost)
      .StaticMethod("GetLuaGamePublicManager", &LuaRuntime::GetLuaGamePublicManager)
      .StaticMethod("GetParseJsonByCJson", &LuaRuntime::GetParseJsonByCJson)
      .StaticMethod("IsLuaDebug", &LuaRuntime::IsLuaDebug)
      .StaticMethod("CreatLuaTable", &LuaRuntime::CreatLuaTable)
      .StaticMethod("CreatLuaArray", &LuaRuntime::CreatLuaArray)
      .StaticMethod("SimpleInstrSend", &LuaManager::SimpleInstrSend)
      .Defaults(nullptr, nullptr, false, 0)
      .StaticMethod("GetJsonData", &LuaManager::GetJsonData)
      .StaticMethod("GetLuaJsonData", &LuaManager::GetLuaJsonData)
      .StaticMethod("ObjectToJsonString", &LuaManager::ObjectToJsonString)
      .StaticMethod("StringToCJson", &LuaRuntime::StringToCJson)
      .StaticMethod("ByteToCJson", &LuaRuntime::ByteToCJson)
      .StaticMethod("GetJsonDataByLuaByteAry", &LuaManager::GetJsonDataByLuaByteAry)
      .StaticMethod("GetJsonDataByLuaByteAry", &OfSequence<&LuaManager::GetJsonDataByLuaByteAry>)
      .StaticMethod("GetLuaJsonDataByLuaByteAry", &LuaManager::GetLuaJsonDataByLuaByteAry)
      .StaticMethod("GetLuaJsonDataByLuaByteAry", &OfSequence<&LuaManager::GetLuaJsonDataByLuaByteAry>)
      .StaticMethod("GetSinplePropertyByLuaByteAry", &LuaManager::GetSinplePropertyByLuaByteAry)
      .StaticMethod("GetSinplePropertyByLuaByteAry", &OfSequence<&LuaManager::GetSinplePropertyByLuaByteAry>)
      .StaticMethod("AddNumParmToAry", &LuaManager::AddNumParmToAry)
      .StaticMethod("AddLongToArrayList", &LuaManager::AddLongToArrayList)
      .StaticMethod("CompareLong", &LuaManager::CompareLong)
      .StaticMethod("LongOperation", &LuaManager::LongOperation)
      .StaticMethod("LongOperation2", &LuaManager::LongOperation2)
      .StaticMethod("GetArrayItem", &LuaManager::GetArrayItem)
      .StaticMethod("GetVectorArray", &LuaManager::GetVectorArray)
      .StaticMethod("GetVectorArray", &OfSequence<&LuaManager::GetVectorArray>)
      .StaticMethod("isEqual", &LuaManager::isEqual)
      .StaticMethod("CheckLuaTableSame", &LuaManager::CheckLuaTableSame)
      .StaticMethod("StringSplit", &LuaManager::StringSplit)
      .StaticMethod("StringSub", &LuaManager::StringSub)
      .StaticMethod("GetMD5Value", &LuaManager::GetMD5Value)
      .StaticMethod("DecodeBase64", &LuaManager::DecodeBase64)
      .StaticMethod("FormatKXY", &LuaManager::FormatKXY)
      .StaticMethod("FormatXAndY", &LuaManager::FormatXAndY)
      .StaticMethod("RemoveUnioceString", &LuaManager::RemoveUnioceString)
      .StaticMethod("ToUnicodeString", &LuaManager::ToUnicodeString)
      .StaticMethod("FromUnicodeString", &LuaManager::FromUnicodeString)
      .StaticMethod("StopTween", &LuaManager::StopTween)
      .StaticMethod("SetTweenEase", &LuaManager::SetTweenEase)
      .StaticMethod("SetTweenOnComplete", &LuaManager::SetTweenOnComplete)
      .StaticMethod("SetIntAnchor", &LuaManager::SetIntAnchor)
      .StaticMethod("IsOverUI", &LuaManager::IsOverUI)
      .StaticMethod("GetRaycaseHitInfo", &LuaManager::GetRaycaseHitInfo)
      .StaticMethod("GetWidgetFun", &LuaManager::GetWidgetFun)
      .StaticMethod("SetParticeSystemSpeed", &LuaManager::SetParticeSystemSpeed)
      .StaticMethod("CreateDirectory", &LuaManager::CreateDirectory)
      .StaticMethod("GetFileData", &LuaManager::GetFileData)
      .StaticMethod("Test1", &LuaManager::Test1);
}

}  // namespace

// The one function here that other sources can call; the helpers above are local to this one.
void DescribeAppScript(Types& types) {
  DescribeLuaManager(types);

  // No constructor is registered: scripts get the object from `instance` and call the two methods
  // on it.
  types.Class<FormulaRule>("GameFrameWork.FormulaRule")
      .StaticProperty("instance", &FormulaRule::instance)
      .Method("init", &FormulaRule::init)
      .Method("formulaByString", &FormulaRule::formulaByString);

  // The constructors differ in their number of arguments: with two, the script gets an adapter
  // whose `evt` is in no list yet, and with three it names the list as well. `evt` is registered
  // so that a script can reach the entry of an adapter that it made. `AddEvent` and
  // `EventCallBack` are for C++ callers and have no entry, so scripts change a list through `Add`,
  // `Remove` or the longer constructor.
  types.Class<LuaEventDelegate>("GameFrameWork.LuaEventDelegate")
      .Constructor<LuaEventDelegate::Function, Value>()
      .Constructor<Ref<EventList>, LuaEventDelegate::Function, Value>()
      .StaticMethod("Add", &LuaEventDelegate::Add)
      .StaticMethod("Remove", &LuaEventDelegate::Remove)
      .Field("evt", &LuaEventDelegate::evt);
}

}  // namespace motte
