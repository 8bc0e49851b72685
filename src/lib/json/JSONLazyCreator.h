#pragma once

#include "host/core/Handle.h"
#include "lib/json/JSONNode.h"

namespace motte {

/// Stands for a missing member or element. The first write through it puts a real node in its container, and so does
/// every typed read but `AsLong`. Later writes are lost.
class JSONLazyCreator final : public JSONNode {
 public:
  /// Without a name, it appends to the container.
  explicit JSONLazyCreator(const Ref<JSONNode>& aNode, std::optional<std::string> aKey = {});

  Kind kind() const override { return Kind::Placeholder; }

  Ref<JSONNode> Add(std::string_view aKey, JSONItem aItem) override;
  Ref<JSONNode> Add(JSONItem aItem) override;
  Ref<JSONNode> Get(int aIndex) override;
  Ref<JSONNode> Get(std::string_view aKey) override;
  void Set(int /*aIndex*/, JSONItem aItem) override { Add(std::move(aItem)); }
  void Set(std::string_view aKey, JSONItem aItem) override { Add(aKey, std::move(aItem)); }

  int32_t AsInt() override;
  float AsFloat() override { return static_cast<float>(AsInt()); }
  double AsDouble() override { return AsInt(); }
  bool AsBool() override;
  Ref<JSONArray> AsArray() override;
  Ref<JSONClass> AsObject() override;

 private:
  void SetUnquoted(std::string_view text) override;
  void Set(JSONItem aVal);

  // One of the two is set until it attaches. A placeholder above it has no other owner, so it is held; a container
  // is only pointed at, so that a placeholder stored in its own container makes no cycle.
  Ref<JSONNode> _placeholder;
  Handle<JSONNode> _container;
  std::optional<std::string> _key;
};

}  // namespace motte
