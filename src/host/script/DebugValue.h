#pragma once

#include <string>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Value.h"

namespace motte::inline host {

class DebugValueList;

/// A value as the debugger shows it: its name, its kind, its text and, for a table or an object, its members. It
/// holds the value itself, so what it shows is the value as it stands when asked.
class DebugValue final : public Object {
 public:
  DebugValue(std::string name, Value value) : _name(std::move(name)), _value(std::move(value)) {}

  const std::string& name() const { return _name; }
  const Value& value() const { return _value; }
  /// "nil", "boolean", "number", "string", "table", "function", "thread", "userdata", a maths type's or an object's
  /// class, or "destroyed" for an object that is gone.
  std::string typeName() const;
  /// One line: texts quoted, numbers in full, a table or an object by its kind.
  std::string text() const;
  /// True for a table, and for an object or a maths value whose class has members to read.
  bool isExpandable() const;
  /// Its members as they stand: a table's entries, numbers first in order and then by key text; an object's readable
  /// fields and properties in the order of their class. A member that fails to read shows its error.
  Ref<DebugValueList> Expand() const;

 private:
  std::string _name;
  Value _value;
};

/// The members of an expanded value, from 0.
class DebugValueList final : public Object {
 public:
  explicit DebugValueList(std::vector<Ref<DebugValue>> members) : _members(std::move(members)) {}

  int Count() const { return static_cast<int>(_members.size()); }
  /// Throws `Error` out of range.
  Ref<DebugValue> Get(int index) const;
  /// The first member of that name; empty when there is none.
  Ref<DebugValue> Find(std::string_view name) const;

 private:
  std::vector<Ref<DebugValue>> _members;
};

}  // namespace motte::inline host
