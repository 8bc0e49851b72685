/*
 * Stores the members in a vector, in order, and finds them by name through `IndexOf`. Small
 * objects are scanned; larger ones use a name index that is built on demand, extended after
 * additions and dropped on removal.
 */
#include "lib/json/JSONClass.h"

#include <fmt/format.h>

#include <random>

#include "lib/json/JSONLazyCreator.h"

namespace motte {
namespace {

/// Up to this many members, comparing the names is faster than hashing them.
constexpr int kMostUnindexed = 16;

/// A random GUID (version 4).
std::string NewGuid() {
  // One generator per thread, so no lock is needed. The device yields 32 bits a call, so two calls
  // make the 64-bit seed.
  thread_local std::mt19937_64 random(uint64_t{std::random_device()()} << 32 | std::random_device()());
  const uint64_t high = random();
  const uint64_t low = random();
  // The literal 4 marks the version. `low >> 50` leaves 14 bits, at most 0x3FFF, so with 0x8000
  // the fourth group runs from 8000 to bfff, as the GUID variant requires.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

Ref<JSONNode> JSONClass::Add(std::string_view aKey, JSONItem aItem) {
  // Unnamed items get a fresh name, so they do not overwrite one another.
  if (aKey.empty()) return Add(NewGuid(), std::move(aItem));
  // Not moved, because `aItem` is still needed for the result.
  Set(aKey, aItem);
  return aItem;
}

Ref<JSONNode> JSONClass::Get(int aIndex) { return Has(aIndex) ? _dict[aIndex].second : nullptr; }

Ref<JSONNode> JSONClass::Get(std::string_view aKey) {
  const int index = IndexOf(aKey);
  if (Has(index)) return _dict[index].second;
  // Reading a missing name adds nothing yet; the placeholder carries the name for a later write.
  return New<JSONLazyCreator>(this, std::string(aKey));
}

void JSONClass::Set(int aIndex, JSONItem aItem) {
  if (Has(aIndex)) _dict[aIndex].second = std::move(aItem);
}

void JSONClass::Set(std::string_view aKey, JSONItem aItem) {
  // A known name keeps its place and only its node changes. A new one goes to the end, which
  // leaves the indexed places valid.
  const int index = IndexOf(aKey);
  (Has(index) ? _dict[index] : _dict.emplace_back(aKey, nullptr)).second = std::move(aItem);
}

Ref<JSONNode> JSONClass::Remove(int aIndex) {
  if (!Has(aIndex)) return nullptr;
  Ref<JSONNode> removed = std::move(_dict[aIndex].second);
  _dict.erase(_dict.begin() + aIndex);
  // Later members have moved down by one, so the stored places no longer hold.
  _places.reset();
  return removed;
}

Ref<JSONNode> JSONClass::Remove(const Ref<JSONNode>& aNode) {
  for (int index = 0; index < Count(); ++index) {
    // A null argument removes the first member that counts as none; the result is then null either
    // way.
    if (aNode ? _dict[index].second == aNode : IsNone(_dict[index].second)) {
      Remove(index);
      return aNode;
    }
  }
  return nullptr;
}

std::vector<Ref<JSONNode>> JSONClass::Childs() const {
  std::vector<Ref<JSONNode>> nodes;
  nodes.reserve(_dict.size());
  for (const auto& [name, node] : _dict) nodes.push_back(node);
  return nodes;
}

std::vector<std::string> JSONClass::keys() const {
  std::vector<std::string> names;
  names.reserve(_dict.size());
  for (const auto& [name, node] : _dict) names.push_back(name);
  return names;
}

int JSONClass::IndexOf(std::string_view name) {
  if (Count() <= kMostUnindexed) {
    for (int index = 0; index < Count(); ++index) {
      if (_dict[index].first == name) return index;
    }
    return -1;
  }

  if (!_places) _places = std::make_unique<TextMap<int>>();
  // Names are unique, so the index's size is also the first place not yet in it. With 20 names
  // indexed and 22 members, only places 20 and 21 are added.
  for (auto index = static_cast<int>(_places->size()); index < Count(); ++index) {
    _places->emplace(_dict[index].first, index);
  }
  const auto found = _places->find(name);
  return found == _places->end() ? -1 : found->second;
}

}  // namespace motte
