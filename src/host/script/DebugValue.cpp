/*
 * Describes a Value for the debugger and opens it one level at a time. Expand turns a table's
 * entries or a class's readable members into new DebugValues, each of which can be expanded in
 * turn, so nested or cyclic data is walked only as far as asked. typeName, text and isExpandable
 * tell the cases apart by the value's kind first and by the object's dynamic type after that.
 */
#include "host/script/DebugValue.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/core/Error.h"
#include "host/core/Type.h"
#include "host/script/LuaCoroutine.h"
#include "host/script/LuaTable.h"

namespace motte::inline host {
namespace {

/// The readable members of a class, as the debugger lists them.
std::vector<const Member*> ReadableMembers(const Type& type) {
  std::vector<const Member*> readable;
  for (const Member* member : type.AllMembers()) {
    const bool isVariable = member->kind == Member::Kind::Field || member->kind == Member::Kind::Property;
    // Members are later read with Get(self) alone, so what needs more than an instance, such as
    // the indexer, is left out.
    if (isVariable && !member->isStatic && member->getter && member->Has(kScript) && !member->Has(kWriteOnly) &&
        member->name != Type::kIndexer) {
      readable.push_back(member);
    }
  }
  return readable;
}

// Keeps the text on one line: a line feed becomes a backslash and an n, and quotes and backslashes
// gain a backslash in front.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

/// Numbers first, in order; then texts and the rest by their text.
bool KeyBefore(const Value& a, const Value& b) {
  // With a number on one side only, the number wins, so the keys 10, "b", 2, "a" come out as 2,
  // 10, "a", "b".
  if (a.isNumber() != b.isNumber()) return a.isNumber();
  if (a.isNumber()) return a.AsDouble() < b.AsDouble();
  return a.ToString() < b.ToString();
}

std::vector<Ref<DebugValue>> TableMembers(const LuaTable& table) {
  std::vector<std::pair<Value, Value>> entries = table.Entries();
  std::ranges::stable_sort(entries, KeyBefore, [](const auto& entry) -> const Value& { return entry.first; });
  std::vector<Ref<DebugValue>> members;
  for (auto& [key, value] : entries) {
    // Brackets keep keys of different kinds apart: the text "1" is named by itself, the number 1
    // by its text in brackets.
    members.push_back(New<DebugValue>(key.isText() ? key.AsText() : "[" + key.ToString() + "]", std::move(value)));
  }
  return members;
}

std::vector<Ref<DebugValue>> ClassMembers(const Type& type, const Value& self) {
  std::vector<Ref<DebugValue>> members;
  for (const Member* member : ReadableMembers(type)) {
    // Reading a member can run a getter that fails. Catching its Error here, inside the loop,
    // costs only that member, which shows the message as a text value, and the rest are still
    // listed.
    try {
      members.push_back(New<DebugValue>(member->name, member->Get(self)));
    } catch (const Error& failure) {
      members.push_back(New<DebugValue>(member->name, "<" + std::string(failure.what()) + ">"));
    }
  }
  return members;
}

}  // namespace

std::string DebugValue::typeName() const {
  switch (_value.kind()) {
    case Value::Kind::None:
      return "nil";
    case Value::Kind::Bool:
      return "boolean";
    case Value::Kind::Text:
      return "string";
    case Value::Kind::Object:
      break;
    default:
      return _value.isNumber() ? "number" : _value.type()->name();
  }
  const Object* object = _value.object();
  if (!object) return "destroyed";
  if (dynamic_cast<const LuaTable*>(object)) return "table";
  if (dynamic_cast<const LuaFunction*>(object)) return "function";
  if (dynamic_cast<const LuaCoroutine*>(object)) return "thread";
  // Tables, functions and coroutines are LuaReferences as well, so this test has to come after
  // theirs.
  if (dynamic_cast<const LuaReference*>(object)) return "userdata";
  return Types::instance().Of(*object).name();
}

std::string DebugValue::text() const {
  switch (_value.kind()) {
    case Value::Kind::None:
      return "nil";
    case Value::Kind::Bool:
      return _value.AsBool() ? "true" : "false";
    case Value::Kind::Text:
      return Quoted(_value.AsText());
    case Value::Kind::Object:
      break;
    default:
      return _value.ToString();
  }
  const Object* object = _value.object();
  if (!object) return "destroyed";
  if (const auto* table = dynamic_cast<const LuaTable*>(object)) {
    return fmt::format("table ({} entries)", table->Entries().size());
  }
  return object->ToString();
}

bool DebugValue::isExpandable() const {
  const Object* object = _value.object();
  if (dynamic_cast<const LuaTable*>(object)) return true;
  // Tables have already returned true, so this stops the other Lua references before their native
  // class is searched for members.
  if (object && dynamic_cast<const LuaReference*>(object)) return false;
  const Type* type = _value.type();
  return type && !type->isEnum() && !ReadableMembers(*type).empty();
}

Ref<DebugValueList> DebugValue::Expand() const {
  if (const auto* table = _value.As<LuaTable>()) return New<DebugValueList>(TableMembers(*table));
  // This check also guards the next line, which dereferences the type: isExpandable is true there
  // only if a type exists.
  if (!isExpandable()) return New<DebugValueList>(std::vector<Ref<DebugValue>>{});
  return New<DebugValueList>(ClassMembers(*_value.type(), _value));
}

Ref<DebugValue> DebugValueList::Get(int index) const {
  if (index < 0 || index >= Count()) throw Error(fmt::format("There is no member {} of {}", index, Count()));
  return _members[index];
}

// Compares whole names, so an entry with a number key is found only by its bracketed form.
Ref<DebugValue> DebugValueList::Find(std::string_view name) const {
  const auto found = std::ranges::find(_members, name, &DebugValue::name);
  return found == _members.end() ? Ref<DebugValue>() : *found;
}

}  // namespace motte::inline host
