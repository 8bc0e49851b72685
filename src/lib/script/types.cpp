/*
 * Describes three classes to the `Types` registry, pairing each name as a text with the C++
 * function or field behind it. A lookup by name sees the text alone, so a C++ member can be
 * renamed while its text stays. `callLuaFun` is a variadic template and has no single address to
 * bind, so a recursive helper registers one instantiation for each count of arguments.
 */
#include "host/core/Describe.h"
#include "lib/json/JSON.h"
#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaSamePropertyObjectUtil.h"
#include "lib/script/LuaSvr.h"

namespace motte {
namespace {

/// One overload of `callLuaFun` for each count of further values, down to none.
template <class First, class... Rest>
void AddCallLuaFun(ClassBuilder<GameGlobalData>& builder) {
  // `First` is dropped before the instantiation, so the seven `Value`s given below make overloads
  // with 6, 5, 4, 3, 2, 1 and 0 further values.
  builder.Method("callLuaFun", &GameGlobalData::callLuaFun<Rest...>);
  // It has to be `if constexpr`: with `Rest` empty, the call would lack its `First` and would not
  // compile.
  if constexpr (sizeof...(Rest) > 0) AddCallLuaFun<Rest...>(builder);
}

}  // namespace

void DescribeLibScript(Types& types) {
  types.Class<LuaSvr>("LuaSvr").Unlisted().Method("start", &LuaSvr::start);

  // The builder gets a name because the overloads of `callLuaFun` are added to it after this
  // chain.
  auto globalData = types.Class<GameGlobalData>("GameFrameWork.GameGlobalData")
                        .StaticProperty("instance", &GameGlobalData::instance)
                        .Method("initLuaData", &GameGlobalData::initLuaData)
                        .Method("DisposeLuaData", &GameGlobalData::DisposeLuaData)
                        .Method("getLuaData", &GameGlobalData::getLuaData)
                        .Field("isInitGame", &GameGlobalData::isInitGame)
                        .Field("IsSceneMove", &GameGlobalData::IsSceneMove);
  AddCallLuaFun<Value, Value, Value, Value, Value, Value, Value>(globalData);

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
