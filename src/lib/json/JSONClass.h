#pragma once

#include <memory>

#include "host/core/OrderedMap.h"
#include "lib/json/JSONNode.h"

namespace motte {

/// A JSON object. Its members keep the order in which their names first came: `for (auto& [name, node] : *object)`.
/// An index counts members in that order; one out of range reads as none and is not written.
class JSONClass final : public JSONNode {
 public:
  using Entry = std::pair<std::string, Ref<JSONNode>>;
  using JSONNode::Add;

  Kind kind() const override { return Kind::Class; }
  Ref<JSONClass> AsObject() override { return this; }

  Ref<JSONNode> Add(std::string_view aKey, JSONItem aItem) override;
  Ref<JSONNode> Get(int aIndex) override;
  Ref<JSONNode> Get(std::string_view aKey) override;
  void Set(int aIndex, JSONItem aItem) override;
  void Set(std::string_view aKey, JSONItem aItem) override;
  Ref<JSONNode> Remove(std::string_view aKey) override { return Remove(IndexOf(aKey)); }
  Ref<JSONNode> Remove(int aIndex) override;
  Ref<JSONNode> Remove(const Ref<JSONNode>& aNode) override;
  int Count() const override { return static_cast<int>(_dict.size()); }
  std::vector<Ref<JSONNode>> Childs() const override;
  std::vector<std::string> keys() const;

  auto begin() const { return _dict.begin(); }
  auto end() const { return _dict.end(); }

 private:
  bool Has(int index) const { return index >= 0 && index < Count(); }
  /// -1 when there is no such member.
  int IndexOf(std::string_view name);

  std::vector<Entry> _dict;
  /// The places of the first members by name. Only a large object has it; `IndexOf` brings it up to date.
  std::unique_ptr<TextMap<int>> _places;
};

}  // namespace motte
