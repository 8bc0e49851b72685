/*
 * Converts data recursively in both directions. Towards Lua, the public methods ask CanCopy and
 * then hand JSON to JsonToLua, and other data to ToLua or FieldsToLua; lists on either way end in
 * ArrayObjectOf, which calls the main script. From Lua, FromLua rebuilds tables and lists as the
 * framework's collections. Each step down passes its depth through Nested, which is what ends the
 * copy of a value that contains itself.
 */
#include "lib/script/LuaSamePropertyObjectUtil.h"

#include <fmt/format.h>

#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"
#include "lib/script/LuaRuntime.h"
#include "lib/script/ObjectUtil.h"
#include "lib/util/Nesting.h"

namespace motte {
namespace {

/// Whether a copy to Lua can begin.
bool CanCopy(const Value& origin, std::string_view function, std::string_view parameter = "origin") {
  // Only a missing origin is logged; a missing main table gives false without a message.
  if (origin.isNone()) {
    LogManager::instance().LogError(fmt::format("LuaSamePropertyObjectUtil.{}()中{}没有实例化", function, parameter));
  }
  return !origin.isNone() && LuaRuntime::mainTable;
}

template <class Items, class Copy>
Value ArrayObjectOf(const Items& items, Copy copy) {
  const Ref<LuaTable> content = LuaRuntime::CreatLuaTable();
  // Keys start at 1, as in a Lua sequence. The key advances even for an item that copies to none,
  // so the items after it keep their positions.
  for (int key = 0; const auto& item : items) content->Set(++key, copy(item));

  const Ref<LuaTable> array = LuaRuntime::CreatLuaArray();
  const Ref<LuaFunction> setContent = array ? array->GetFunction("SetContent") : nullptr;
  if (!setContent) throw Error("The main table's CreatLuaArray must give a table with a function SetContent");
  setContent->Call(array, content);
  return array;
}

Value JsonScalarToLua(JSONNode& node) {
  // The string mark is tested first, so a node marked as a string stays text even when it reads 12
  // or true. A long goes over as text, like other 64-bit integers.
  if (node.isString) return node.Value();
  if (node.isBool()) return node.AsBool();
  if (node.isInt()) return node.AsInt();
  if (node.isLong()) return node.Value();
  return node.Value() == "null" ? Value() : node.AsDouble();
}

Value JsonToLua(const Ref<JSONNode>& node, int depth) {
  if (const auto array = node.As<JSONArray>()) {
    return ArrayObjectOf(array->Childs(),
                         [depth](const Ref<JSONNode>& item) { return JsonToLua(item, Nested(depth)); });
  }
  const auto object = node.As<JSONClass>();
  if (!object) return node ? JsonScalarToLua(*node) : Value();

  const Ref<LuaTable> table = LuaRuntime::CreatLuaTable();
  // The members are copied to a vector first, because an array among them runs script code during
  // the loop.
  for (const auto& [name, member] : std::vector(object->begin(), object->end())) {
    table->Set(name, JsonToLua(member, Nested(depth)));
  }
  return table;
}

/// A hash table hands its plain objects over as they are; a list and a plain object copy theirs.
enum class PlainObjects { Keep, Copy };

Value ToLua(const Value& value, PlainObjects plainObjects, int depth);

Value FieldsToLua(const Value& object, int depth) {
  const Ref<LuaTable> table = LuaRuntime::CreatLuaTable();
  if (!object.type()) return table;
  // For an object, public static fields are copied along with its own; for a struct value, only
  // the instance fields are.
  for (const Member* member : object.type()->AllMembers()) {
    // A maths type's constants are of that type, and so would never end.
    const bool isCopied = ObjectUtil::IsPublicField(*member) && (object.object() || !member->isStatic);
    if (isCopied) table->Set(member->name, ToLua(member->Get(object), PlainObjects::Copy, Nested(depth)));
  }
  return table;
}

Value ToLua(const Value& value, PlainObjects plainObjects, int depth) {
  // A double cannot hold 9007199254740993, which is 2 to the power 53 plus 1; as text it keeps its
  // last digit.
  if (value.If<int64_t>()) return value.ToString();
  // Scripts run during the copy, so it goes over snapshots.
  if (const auto* list = value.As<ArrayList>()) {
    return ArrayObjectOf(Values(list->items),
                         [depth](const Value& item) { return ToLua(item, PlainObjects::Copy, Nested(depth)); });
  }
  if (const auto* entries = value.As<Hashtable>()) {
    const Ref<LuaTable> table = LuaRuntime::CreatLuaTable();
    for (const Value& key : entries->Keys()) {
      // Keep covers only the entry itself. In a table with an object under a and a list of objects
      // under b, the first goes over as it is, while those in the list become tables. Keys 1 and
      // "1" meet in one Lua key, where the later entry stays.
      table->Set(key.ToString(), ToLua(entries->Get(key), PlainObjects::Keep, Nested(depth)));
    }
    return table;
  }
  // Scalars, callables and structs pass through unchanged; only other objects can be taken apart
  // into fields.
  const bool isPlainObject = value.object() && !value.As<Callable>() && !value.type()->isStruct();
  return isPlainObject && plainObjects == PlainObjects::Copy ? FieldsToLua(value, depth) : value;
}

Value FromLua(const Value& value, int depth);

template <class Entries>
Ref<Hashtable> EntriesFromLua(const Entries& entries, int depth) {
  auto table = New<Hashtable>();
  for (const auto& [key, value] : entries) table->Set(key, FromLua(value, Nested(depth)));
  return table;
}

Ref<ArrayList> ItemsFromLua(const ArrayList& list, int depth) {
  auto copy = New<ArrayList>();
  for (const Value& item : list.items) copy->items.push_back(FromLua(item, Nested(depth)));
  return copy;
}

// Tables and lists are rebuilt at each level, while texts, booleans and other objects come back as
// the same value.
Value FromLua(const Value& value, int depth) {
  if (const auto* number = value.If<double>()) return LuaSamePropertyObjectUtil::ParseLuaDoubleValue(*number);
  if (const auto* table = value.As<LuaTable>()) return EntriesFromLua(table->Entries(), depth);
  if (const auto* table = value.As<Hashtable>()) return EntriesFromLua(*table, depth);
  if (const auto* list = value.As<ArrayList>()) return ItemsFromLua(*list, depth);
  return value;
}

}  // namespace

Value LuaSamePropertyObjectUtil::CopyJsonToLuaTable(const Ref<JSONNode>& origin) {
  // A scalar needs no table and is converted before CanCopy, so it works without a main table too.
  if (origin && origin->kind() == JSONNode::Kind::Data) return JsonScalarToLua(*origin);
  return CanCopy(JSONNode::IsNone(origin) ? nullptr : origin, "CopyJsonToLuaTable") ? JsonToLua(origin, 0) : Value();
}

Value LuaSamePropertyObjectUtil::CopyJsonClasToLuaTable(const Ref<JSONClass>& originClas) {
  return CanCopy(originClas, "CopyJsonClasToLuaTable", "originClas") ? JsonToLua(originClas, 0) : Value();
}

Value LuaSamePropertyObjectUtil::CopyJsonAryToLuaTable(const Ref<JSONArray>& originAry) {
  return CanCopy(originAry, "CopyJsonAryToLuaTable", "originAry") ? JsonToLua(originAry, 0) : Value();
}

Value LuaSamePropertyObjectUtil::CopyObjToLuaTable(const Value& origin) {
  if (!CanCopy(origin, "CopyObjToLuaTable")) return {};
  // The outermost value goes straight to FieldsToLua, so even a struct becomes a table here, where
  // ToLua would return it unchanged.
  return origin.As<Hashtable>() || origin.As<ArrayList>() ? ToLua(origin, PlainObjects::Copy, 0)
                                                          : FieldsToLua(origin, 0);
}

Value LuaSamePropertyObjectUtil::CopyHashtableToLuaTable(const Ref<Hashtable>& origin) {
  // CopyObjToLuaTable checks again, but checking here first makes the log name this method.
  return CanCopy(origin, "CopyHashtableToLuaTable") ? CopyObjToLuaTable(origin) : Value();
}

Value LuaSamePropertyObjectUtil::CopyArrayListToLuaTable(const Ref<ArrayList>& origin) {
  return CanCopy(origin, "CopyArrayListToLuaTable") ? CopyObjToLuaTable(origin) : Value();
}

Value LuaSamePropertyObjectUtil::CopyClassToLuaTable(const Value& origin) {
  return CanCopy(origin, "CopyClassToLuaTable") ? FieldsToLua(origin, 0) : Value();
}

Ref<Hashtable> LuaSamePropertyObjectUtil::CopyLuaTableToObj(const Ref<LuaTable>& origin) {
  return origin ? EntriesFromLua(origin->Entries(), 0) : nullptr;
}

Value LuaSamePropertyObjectUtil::ParseLuaValue(const Value& value) { return FromLua(value, 0); }

Value LuaSamePropertyObjectUtil::ParseLuaDoubleValue(double value) {
  const int64_t whole = Value(value).AsInt64();
  // The way there and back decides: 3.0 gives 3, which equals it, so the integer is returned; 2.5
  // cannot equal any whole number and stays a double.
  return static_cast<double>(whole) == value ? Value(whole) : Value(value);
}

Ref<ArrayList> LuaSamePropertyObjectUtil::ParseLuaArrayListValue(const ArrayList& list) {
  return ItemsFromLua(list, 0);
}

Ref<Hashtable> LuaSamePropertyObjectUtil::ParseLuaHashtableValue(const Hashtable& table) {
  return EntriesFromLua(table, 0);
}

}  // namespace motte
