#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Object.h"
#include "host/core/OrderedMap.h"

namespace motte {

/// A map in insertion order that templates store as two parallel lists, "_keys" and "_values". Writers take a lock;
/// most readers do not. Dictionaries.h names the kinds in use.
template <class TKey, class TValue>
class SerializableDictionary : public Object {
 public:
  using Pair = std::pair<TKey, TValue>;
  /// Stored data may leave a key out.
  using StoredKeys = std::vector<std::optional<TKey>>;
  using StoredValues = std::vector<TValue>;

  int Count() const { return static_cast<int>(_entries.size()); }
  bool IsReadOnly() const { return false; }
  bool ContainsKey(const TKey& key) const { return _entries.contains(key); }
  bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && Get(pair.first) == pair.second; }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  /// Throws `Error` for a missing key.
  const TValue& Get(const TKey& key) const {
    if (!ContainsKey(key)) throw Error("The dictionary has no such key");
    return *_entries.Find(key);
  }
  /// A missing key gives false and the default value.
  bool TryGetValue(const TKey& key, TValue& value) const {
    const std::lock_guard lock(_syncRoot);
    const TValue* found = _entries.Find(key);
    value = found ? *found : CreatDefaultTValue();
    return found != nullptr;
  }
  std::vector<TKey> Keys() const { return Column<TKey, 0>(); }
  std::vector<TValue> Values() const { return Column<TValue, 1>(); }
  /// Throws `Error` when the pairs do not fit.
  void CopyTo(std::span<Pair> array, size_t arrayIndex) const {
    const std::lock_guard lock(_syncRoot);
    if (arrayIndex > array.size() || array.size() - arrayIndex < _entries.size()) throw Error("The array is too short");
    std::copy(_entries.begin(), _entries.end(), array.subspan(arrayIndex).begin());
  }

  void Set(const TKey& key, TValue value) {
    const std::lock_guard lock(_syncRoot);
    _entries[key] = std::move(value);
  }
  /// Throws `Error` when the key is present.
  void Add(const TKey& key, TValue value) {
    const std::lock_guard lock(_syncRoot);
    if (!_entries.Add(key, std::move(value))) throw Error("The dictionary already has this key");
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  bool Remove(const TKey& key) {
    const std::lock_guard lock(_syncRoot);
    return _entries.Remove(key);
  }
  /// Only if the key holds an equal value.
  bool Remove(const Pair& pair) {
    const std::lock_guard lock(_syncRoot);
    return Contains(pair) && _entries.Remove(pair.first);
  }
  void Clear() {
    const std::lock_guard lock(_syncRoot);
    _entries.clear();
  }

  /// The stored form of the present content: the entries, and then the keys that loading set aside.
  StoredKeys storedKeys() const {
    StoredKeys keys = Column<std::optional<TKey>, 0>();
    keys.insert(keys.end(), _tempKeys.begin(), _tempKeys.end());
    return keys;
  }
  StoredValues storedValues() const {
    StoredValues values = Values();
    values.resize(values.size() + _tempKeys.size(), CreatDefaultTValue());
    return values;
  }
  // Each loads the map from the two lists as last given, so they may come in either order.
  void SetStoredKeys(StoredKeys keys) {
    _keys = std::move(keys);
    OnAfterDeserialize();
  }
  void SetStoredValues(StoredValues values) {
    _values = std::move(values);
    OnAfterDeserialize();
  }

  /// Rebuilds the two lists from the map.
  void OnBeforeSerialize() {
    _keys = storedKeys();
    _values = storedValues();
  }
  /// Rebuilds the map from the two lists. Keys that are none or repeated are set aside; missing values are defaults.
  void OnAfterDeserialize() {
    _tempKeys.clear();
    Clear();
    for (size_t i = 0; i < _keys.size(); ++i) {
      if (!_keys[i] || ContainsKey(*_keys[i])) {
        _tempKeys.push_back(_keys[i]);
      } else {
        Add(*_keys[i], i < _values.size() ? TValue(_values[i]) : CreatDefaultTValue());
      }
    }
  }

 private:
  static TValue CreatDefaultTValue() { return TValue(); }

  template <class T, size_t kSide>
  std::vector<T> Column() const {
    const std::lock_guard lock(_syncRoot);
    std::vector<T> column;
    column.reserve(_entries.size());
    for (const auto& entry : _entries) column.push_back(std::get<kSide>(entry));
    return column;
  }

  StoredKeys _keys;
  StoredValues _values;
  StoredKeys _tempKeys;
  mutable std::recursive_mutex _syncRoot;
  OrderedMap<TKey, TValue> _entries;
};

}  // namespace motte
