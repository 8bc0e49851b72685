#include "app/script/FormulaRule.h"
#include "app/script/GameGlobalData.h"
#include "app/script/LuaEventDelegate.h"
#include "app/script/LuaManager.h"
#include "app/script/LuaSamePropertyObjectUtil.h"
#include "host/core/Describe.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/Physics.h"
#include "host/scene/SceneObject.h"
#include "host/tween/Tween.h"
#include "lib/json/JSON.h"
#include "ui/toolkit/panels/UIRect.h"

namespace motte {
namespace {

/// Lets a Lua sequence stand for the function's list.
template <auto kFunction>
auto OfSequence(Values items) {
  return kFunction(*ArrayList::Of(std::move(items)));
}

void DescribeLuaManager(Types& types) {
  types.Class<LuaManager>("GameFrameWork.LuaManager")
      .Constructor<>()
      .StaticProperty("LUA_CODE", &LuaManager::LUA_CODE, &LuaManager::SetLuaCode)
      .StaticProperty("isInitLua", &LuaManager::isInitLua)
      .StaticField("USE_OBB", &LuaManager::USE_OBB)
      .StaticField("OPEN_DYNAMIC_DOWN", &LuaManager::OPEN_DYNAMIC_DOWN)
      .StaticField("isOutNetwork", &LuaManager::isOutNetwork)
      .StaticField("isDebugDevelop", &LuaManager::isDebugDevelop)
      .StaticField("isShowLog", &LuaManager::isShowLog)
      .StaticField("isGuid", &LuaManager::isGuid)
      .StaticField("isWorldNetwork", &LuaManager::isWorldNetwork)
      .StaticField("luaSvr", &LuaManager::luaSvr)
      .StaticField("_luaGameObj", &LuaManager::_luaGameObj)
      .StaticField("initLuaProgress", &LuaManager::initLuaProgress)
      .StaticField("mainTable", &LuaManager::mainTable)
      .StaticField("gamePublicManger", &LuaManager::gamePublicManger)
      .StaticField("mainUpdate", &LuaManager::mainUpdate)
      .StaticField("mainFixUpdate", &LuaManager::mainFixUpdate)
      .StaticField("mainLateUpdate", &LuaManager::mainLateUpdate)
      .StaticField("addLuaUpdate", &LuaManager::addLuaUpdate)
      .StaticField("removeLuaUpdate", &LuaManager::removeLuaUpdate)
      .StaticField("addLuaFixedUpdate", &LuaManager::addLuaFixedUpdate)
      .StaticField("removeLuaFixedUpdate", &LuaManager::removeLuaFixedUpdate)
      .StaticField("addLuaLateUpdate", &LuaManager::addLuaLateUpdate)
      .StaticField("removeLuaLateUpdate", &LuaManager::removeLuaLateUpdate)
      .StaticField("destoryCommonRes", &LuaManager::destoryCommonRes)
      .StaticField("bgTimeout", &LuaManager::bgTimeout)
      .StaticField("maxBgTimeout", &LuaManager::maxBgTimeout)
      .StaticField("socketResponseCount", &LuaManager::socketResponseCount)
      .StaticField("startupTime", &LuaManager::startupTime)
      .StaticField("isLuaDisposed", &LuaManager::isLuaDisposed)
      .StaticField("windowsTopAnchorSize", &LuaManager::windowsTopAnchorSize)
      .StaticMethod("InitLua", &LuaManager::InitLua)
      .StaticMethod("DestoryLua", &LuaManager::DestoryLua)
      .StaticMethod("GetStartupCost", &LuaManager::GetStartupCost)
      .StaticMethod("GetLuaGamePublicManager", &LuaManager::GetLuaGamePublicManager)
      .StaticMethod("GetParseJsonByCJson", &LuaManager::GetParseJsonByCJson)
      .StaticMethod("IsLuaDebug", &LuaManager::IsLuaDebug)
      .StaticMethod("CreatLuaTable", &LuaManager::CreatLuaTable)
      .StaticMethod("CreatLuaArray", &LuaManager::CreatLuaArray)
      .StaticMethod("SimpleInstrSend", &LuaManager::SimpleInstrSend)
      .Defaults(nullptr, nullptr, false, 0)
      .StaticMethod("GetJsonData", &LuaManager::GetJsonData)
      .StaticMethod("GetLuaJsonData", &LuaManager::GetLuaJsonData)
      .StaticMethod("ObjectToJsonString", &LuaManager::ObjectToJsonString)
      .StaticMethod("StringToCJson", &LuaManager::StringToCJson)
      .StaticMethod("ByteToCJson", &LuaManager::ByteToCJson)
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

  types.Class<LuaSvr>("LuaSvr").Unlisted().Method("start", &LuaSvr::start);
}

/// One overload of `callLuaFun` for each count of further values, down to none.
template <class First, class... Rest>
void AddCallLuaFun(ClassBuilder<GameGlobalData>& builder) {
  builder.Method("callLuaFun", &GameGlobalData::callLuaFun<Rest...>);
  if constexpr (sizeof...(Rest) > 0) AddCallLuaFun<Rest...>(builder);
}

}  // namespace

void DescribeAppScript(Types& types) {
  DescribeLuaManager(types);

  auto globalData = types.Class<GameGlobalData>("GameFrameWork.GameGlobalData")
                        .StaticProperty("instance", &GameGlobalData::instance)
                        .Method("initLuaData", &GameGlobalData::initLuaData)
                        .Method("DisposeLuaData", &GameGlobalData::DisposeLuaData)
                        .Method("getLuaData", &GameGlobalData::getLuaData)
                        .Field("isInitGame", &GameGlobalData::isInitGame)
                        .Field("IsSceneMove", &GameGlobalData::IsSceneMove);
  AddCallLuaFun<Value, Value, Value, Value, Value, Value, Value>(globalData);

  types.Class<FormulaRule>("GameFrameWork.FormulaRule")
      .StaticProperty("instance", &FormulaRule::instance)
      .Method("init", &FormulaRule::init)
      .Method("formulaByString", &FormulaRule::formulaByString);

  types.Class<LuaEventDelegate>("GameFrameWork.LuaEventDelegate")
      .Constructor<LuaEventDelegate::Function, Value>()
      .Constructor<Ref<EventList>, LuaEventDelegate::Function, Value>()
      .StaticMethod("Add", &LuaEventDelegate::Add)
      .StaticMethod("Remove", &LuaEventDelegate::Remove)
      .Field("evt", &LuaEventDelegate::evt);

  using Copier = LuaSamePropertyObjectUtil;
  types.Class<Copier>("GameFrameWork.LuaSamePropertyObjectUtil")
      .Constructor<>()
      .StaticMethod("CopyJsonToLuaTable", &Copier::CopyJsonToLuaTable)
      .StaticMethod("CopyJsonClasToLuaTable", &Copier::CopyJsonClasToLuaTable)
      .StaticMethod("CopyJsonAryToLuaTable", &Copier::CopyJsonAryToLuaTable)
      .StaticMethod("CopyObjToLuaTable", &Copier::CopyObjToLuaTable)
      .StaticMethod("CopyHashtableToLuaTable", &Copier::CopyHashtableToLuaTable)
      .StaticMethod("CopyArrayListToLuaTable", &Copier::CopyArrayListToLuaTable)
      .StaticMethod("CopyClassToLuaTable", &Copier::CopyClassToLuaTable)
      .StaticMethod("CopyLuaTableToObj", &Copier::CopyLuaTableToObj)
      .StaticMethod("ParseLuaValue", &Copier::ParseLuaValue)
      .StaticMethod("ParseLuaDoubleValue", &Copier::ParseLuaDoubleValue)
      .StaticMethod("ParseLuaArrayListValue", &Copier::ParseLuaArrayListValue)
      .StaticMethod("ParseLuaHashtableValue", &Copier::ParseLuaHashtableValue);
}

}  // namespace motte
