/*
 * Puts rules on keys in front of an ordered map: whatever stores an entry first passes its key
 * through one check, while lookups take any key and simply find nothing.
 */
#include "host/core/Hashtable.h"

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

const Value& CheckedKey(const Value& key) {
  if (key.isNone()) throw Error("A hash table's key cannot be nil");
  // NaN does not equal itself, so an entry under it could not be looked up by number.
  if (key.isNumber() && std::isnan(key.AsDouble())) throw Error("A hash table's key cannot be NaN");
  return key;
}

}  // namespace

Ref<Hashtable> Hashtable::Of(std::initializer_list<std::pair<Value, Value>> entries) {
  auto table = New<Hashtable>();
  // A key given twice keeps its first place and takes the last value.
  for (const auto& [key, value] : entries) table->Set(key, value);
  return table;
}

Value Hashtable::Get(const Value& key) const {
  // A stored none and an absent key look alike here; `ContainsKey` tells them apart.
  const Value* value = _entries.Find(key);
  return value ? *value : Value();
}

void Hashtable::Set(const Value& key, Value value) { _entries[CheckedKey(key)] = std::move(value); }

void Hashtable::Add(const Value& key, Value value) {
  if (!_entries.Add(CheckedKey(key), std::move(value))) throw Error("The key is already there: " + key.ToString());
}

Values Hashtable::Keys() const {
  Values keys;
  keys.reserve(_entries.size());
  for (const auto& entry : _entries) keys.push_back(entry.first);
  return keys;
}

}  // namespace motte::inline host
