/*
 * Turns the first write to a missing place into a real node in the container above. Placeholders
 * chain: writing `b` under a missing `a` makes the upper one attach an object as `a`, which then
 * receives `b`.
 */
#include "lib/json/JSONLazyCreator.h"

#include "lib/json/JSON.h"

namespace motte {

JSONLazyCreator::JSONLazyCreator(const Ref<JSONNode>& aNode, std::optional<std::string> aKey) : _key(std::move(aKey)) {
  if (aNode && aNode->kind() == Kind::Placeholder) {
    _placeholder = aNode;
  } else {
    _container = aNode;
  }
}

Ref<JSONNode> JSONLazyCreator::Add(std::string_view aKey, JSONItem aItem) {
  // `AsObject` attaches the new object first, so the item lands in a node already in the tree.
  return AsObject()->Add(aKey, std::move(aItem));
}

Ref<JSONNode> JSONLazyCreator::Add(JSONItem aItem) { return AsArray()->Add(std::move(aItem)); }

Ref<JSONNode> JSONLazyCreator::Get(int /*aIndex*/) { return New<JSONLazyCreator>(this); }

Ref<JSONNode> JSONLazyCreator::Get(std::string_view aKey) { return New<JSONLazyCreator>(this, std::string(aKey)); }

int32_t JSONLazyCreator::AsInt() {
  // The read stores the zero as well, so the member exists afterwards.
  Set(0);
  return 0;
}

bool JSONLazyCreator::AsBool() {
  Set(false);
  return false;
}

Ref<JSONArray> JSONLazyCreator::AsArray() {
  auto array = New<JSONArray>();
  Set(array);
  return array;
}

Ref<JSONClass> JSONLazyCreator::AsObject() {
  auto object = New<JSONClass>();
  Set(object);
  return object;
}

void JSONLazyCreator::SetUnquoted(std::string_view text) { Set(New<JSONData>(text, false)); }

void JSONLazyCreator::Set(JSONItem aVal) {
  // Both links are cleared before the container is called, so a second write finds none and
  // returns below.
  const Ref<JSONNode> container = _placeholder ? std::exchange(_placeholder, nullptr) : Ref(_container.get());
  _container = nullptr;
  if (!container) return;
  if (_key) {
    container->Add(*_key, std::move(aVal));
  } else {
    container->Add(std::move(aVal));
  }
}

}  // namespace motte
