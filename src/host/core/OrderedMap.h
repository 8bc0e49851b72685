#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace motte::inline host {

/// Lets a map with text keys be searched with a std::string_view.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// A map with text keys whose order nobody sees.
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

/// A hash map that is walked in insertion order. References to entries stay valid until they are erased.
template <class K, class V>
class OrderedMap {
  static constexpr bool kTextKeys = std::is_same_v<K, std::string>;
  using Key = std::conditional_t<kTextKeys, std::string_view, const K&>;

 public:
  using Entry = std::pair<const K, V>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    _entries.swap(other._entries);
    _index.swap(other._index);
    return *this;
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  bool contains(Key key) const { return _index.contains(key); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  void clear() { *this = {}; }

  /// Null when the key is absent.
  V* Find(Key key) {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
  }
  const V* Find(Key key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  /// Adds a default value when the key is absent.
  V& operator[](Key key) {
    if (V* value = Find(key)) return *value;
    return Append(key, V());
  }
  /// False, and no change, when the key is present.
  bool Add(Key key, V value) {
    if (contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  /// False when the key was absent.
  bool Remove(Key key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return false;
    // The value is freed last, when the map is whole again.
    std::list<Entry> removed;
    removed.splice(removed.end(), _entries, found->second);
    _index.erase(found);
    return true;
  }

 private:
  V& Append(Key key, V value) {
    const auto entry = _entries.emplace(_entries.end(), K(key), std::move(value));
    _index.emplace(entry->first, entry);
    return entry->second;
  }

  std::list<Entry> _entries;
  std::unordered_map<std::conditional_t<kTextKeys, std::string_view, K>, typename std::list<Entry>::iterator> _index;
};

}  // namespace motte::inline host
