#pragma once

#include "lib/json/JSONNode.h"

namespace motte {

/// Stands for a missing member or element. The first write through it puts a real node in its container, and so does
/// every typed read but `AsLong`. Later writes are lost.
class JSONLazyCreator final : public JSONNode {
 public:
  /// Without a name, it appends to the container.
  explicit JSONLazyCreator(Ref<JSONNode> aNode, std::optional<std::string> aKey = {})
      : m_Node(std::move(aNode)), m_Key(std::move(aKey)) {}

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

  /// None once it has attached.
  Ref<JSONNode> m_Node;
  std::optional<std::string> m_Key;
};

}  // namespace motte
