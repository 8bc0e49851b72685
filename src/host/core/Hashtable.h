#pragma once

#include <initializer_list>

#include "host/core/OrderedMap.h"
#include "host/core/Value.h"

namespace motte::inline host {

/// A map from any value but none to any value, in insertion order. Scripts hold it by reference.
class Hashtable : public Object {
 public:
  Hashtable() = default;
  /// `Hashtable::Of({{"id", 7}, {"name", "keep"}})`
  static Ref<Hashtable> Of(std::initializer_list<std::pair<Value, Value>> entries);

  int Count() const { return static_cast<int>(_entries.size()); }
  bool ContainsKey(const Value& key) const { return _entries.contains(key); }
  /// None when the key is absent.
  Value Get(const Value& key) const;
  /// A replaced entry keeps its place.
  void Set(const Value& key, Value value);
  /// Throws when the key is present.
  void Add(const Value& key, Value value);
  void Remove(const Value& key) { _entries.Remove(key); }
  void Clear() { _entries.clear(); }
  Values Keys() const;

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  OrderedMap<Value, Value> _entries;
};

}  // namespace motte::inline host
