#pragma once

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/script/LuaTable.h"

namespace motte {

class JSONArray;
class JSONClass;
class JSONNode;

/// Copies between the framework's data and Lua tables. Towards Lua, a 64-bit integer becomes its decimal text, so that
/// no digit is lost, and a list becomes an array object of the scripts' making. A missing argument is logged and gives
/// none, as does any copy to Lua while there is no main table. A value that contains itself throws `Error`.
class LuaSamePropertyObjectUtil : public Object {
 public:
  static Value CopyJsonToLuaTable(const Ref<JSONNode>& origin);
  static Value CopyJsonClasToLuaTable(const Ref<JSONClass>& originClas);
  static Value CopyJsonAryToLuaTable(const Ref<JSONArray>& originAry);

  static Value CopyObjToLuaTable(const Value& origin);
  /// Keys become texts.
  static Value CopyHashtableToLuaTable(const Ref<Hashtable>& origin);
  static Value CopyArrayListToLuaTable(const Ref<ArrayList>& origin);
  /// The public fields that are not none.
  static Value CopyClassToLuaTable(const Value& origin);

  /// Every table becomes a hash table, a sequence too: its keys are then doubles.
  static Ref<Hashtable> CopyLuaTableToObj(const Ref<LuaTable>& origin);
  static Value ParseLuaValue(const Value& value);
  /// A whole number becomes a 64-bit integer. Throws `Error` for one too large for that, and for NaN.
  static Value ParseLuaDoubleValue(double value);
  static Ref<ArrayList> ParseLuaArrayListValue(const ArrayList& list);
  static Ref<Hashtable> ParseLuaHashtableValue(const Hashtable& table);
};

}  // namespace motte
