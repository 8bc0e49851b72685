#include "lib/json/JSONArray.h"

#include <algorithm>

#include "lib/json/JSONLazyCreator.h"

namespace motte {

Ref<JSONNode> JSONArray::Add(std::string_view /*aKey*/, JSONItem aItem) {
  return m_List.emplace_back(std::move(aItem));
}

Ref<JSONNode> JSONArray::Get(int aIndex) {
  if (Has(aIndex)) return m_List[aIndex];
  return New<JSONLazyCreator>(this);
}

Ref<JSONNode> JSONArray::Get(std::string_view /*aKey*/) { return New<JSONLazyCreator>(this); }

void JSONArray::Set(int aIndex, JSONItem aItem) {
  (Has(aIndex) ? m_List[aIndex] : m_List.emplace_back()) = std::move(aItem);
}

Ref<JSONNode> JSONArray::Remove(int aIndex) {
  if (!Has(aIndex)) return nullptr;
  Ref<JSONNode> removed = std::move(m_List[aIndex]);
  m_List.erase(m_List.begin() + aIndex);
  return removed;
}

Ref<JSONNode> JSONArray::Remove(const Ref<JSONNode>& aNode) {
  const auto found = std::find(m_List.begin(), m_List.end(), aNode);
  return found == m_List.end() ? aNode : Remove(static_cast<int>(found - m_List.begin()));
}

}  // namespace motte
