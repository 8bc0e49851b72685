/*
 * Stores the elements in a vector and answers reads that find nothing with a placeholder tied to
 * this array.
 */
#include "lib/json/JSONArray.h"

#include <algorithm>

#include "lib/json/JSONLazyCreator.h"

namespace motte {

Ref<JSONNode> JSONArray::Add(std::string_view /*aKey*/, JSONItem aItem) { return _list.emplace_back(std::move(aItem)); }

Ref<JSONNode> JSONArray::Get(int aIndex) {
  if (Has(aIndex)) return _list[aIndex];
  // The placeholder does not remember the index: after reading index 5 of a two-element array, a
  // write through it lands at index 2.
  return New<JSONLazyCreator>(this);
}

Ref<JSONNode> JSONArray::Get(std::string_view /*aKey*/) { return New<JSONLazyCreator>(this); }

void JSONArray::Set(int aIndex, JSONItem aItem) {
  (Has(aIndex) ? _list[aIndex] : _list.emplace_back()) = std::move(aItem);
}

Ref<JSONNode> JSONArray::Remove(int aIndex) {
  if (!Has(aIndex)) return nullptr;
  // Taken out first, because erasing destroys the slot.
  Ref<JSONNode> removed = std::move(_list[aIndex]);
  _list.erase(_list.begin() + aIndex);
  return removed;
}

Ref<JSONNode> JSONArray::Remove(const Ref<JSONNode>& aNode) {
  const auto found = std::find(_list.begin(), _list.end(), aNode);
  // Returns `aNode` whether or not it was found, so the result does not tell if anything was
  // removed. Only the first match goes.
  return found == _list.end() ? aNode : Remove(static_cast<int>(found - _list.begin()));
}

}  // namespace motte
