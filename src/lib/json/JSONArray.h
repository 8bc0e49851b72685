/*
 * Declares the array node, which keeps its elements in one vector and takes both named and indexed
 * access.
 */
#pragma once

#include "lib/json/JSONNode.h"

namespace motte {

/// A JSON array. Writing under a name, or at an index that it lacks, appends.
class JSONArray final : public JSONNode {
 public:
  using JSONNode::Add;
  using JSONNode::Remove;

  Kind kind() const override { return Kind::Array; }
  Ref<JSONArray> AsArray() override { return this; }

  Ref<JSONNode> Add(std::string_view aKey, JSONItem aItem) override;
  Ref<JSONNode> Get(int aIndex) override;
  Ref<JSONNode> Get(std::string_view aKey) override;
  void Set(int aIndex, JSONItem aItem) override;
  void Set(std::string_view /*aKey*/, JSONItem aItem) override { _list.push_back(std::move(aItem)); }
  Ref<JSONNode> Remove(int aIndex) override;
  Ref<JSONNode> Remove(const Ref<JSONNode>& aNode) override;
  int Count() const override { return static_cast<int>(_list.size()); }
  // Returns a copy of the list, so the array can be changed while a caller walks the result.
  std::vector<Ref<JSONNode>> Childs() const override { return _list; }

  // These iterate over the array's own storage, so adding or removing elements during the loop
  // invalidates them.
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  // Negative indexes fail too, so callers need no check of their own before subscripting.
  bool Has(int index) const { return index >= 0 && index < Count(); }

  std::vector<Ref<JSONNode>> _list;
};

}  // namespace motte
