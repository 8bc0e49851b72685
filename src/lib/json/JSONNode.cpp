/*
 * Supplies what a node falls back on when its kind has no use for a call, and the conversions
 * between a scalar's text and numbers or bools. Reads go through the virtual `Value` and writes
 * through the virtual `SetUnquoted`, so a kind of node that overrides these two gets the
 * conversions with them. The `JSONItem` constructors wrap plain values in new `JSONData` nodes.
 */
#include "host/core/Text.h"
#include "lib/json/JSON.h"

namespace motte {
namespace {

// `word` must be given in lower case, since only `text` is lowered. The size test comes first and
// spares the lowering for texts of another length.
bool SpellsInAnyCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && Text::ToLower(text) == word;
}

}  // namespace

std::optional<std::string> JSONNode::TextOf(const Ref<JSONNode>& node) {
  if (IsNone(node)) return std::nullopt;
  return node->Value();
}

Ref<JSONNode> JSONNode::Add(std::string_view /*aKey*/, JSONItem aItem) { return aItem; }
Ref<JSONNode> JSONNode::Add(JSONItem aItem) { return Add("", std::move(aItem)); }
Ref<JSONNode> JSONNode::Get(int /*aIndex*/) { return nullptr; }
Ref<JSONNode> JSONNode::Get(std::string_view /*aKey*/) { return nullptr; }
void JSONNode::Set(int /*aIndex*/, JSONItem /*aItem*/) {}
void JSONNode::Set(std::string_view /*aKey*/, JSONItem /*aItem*/) {}
Ref<JSONNode> JSONNode::Remove(std::string_view /*aKey*/) { return nullptr; }
Ref<JSONNode> JSONNode::Remove(int /*aIndex*/) { return nullptr; }
Ref<JSONNode> JSONNode::Remove(const Ref<JSONNode>& aNode) { return aNode; }

const std::string& JSONNode::Value() const {
  // The result is a reference, so the empty text has to outlive the call.
  static const std::string empty;
  return empty;
}

bool JSONNode::isBool() const {
  return !isString && (SpellsInAnyCase(Value(), "true") || SpellsInAnyCase(Value(), "false"));
}
// A quoted "12" is no int here, yet `AsInt` below reads 12 from it, because the conversions do not
// look at `isString`.
bool JSONNode::isInt() const { return !isString && NumberText::ParseInt32(Value()); }
bool JSONNode::isLong() const { return !isString && NumberText::ParseInt64(Value()); }

int32_t JSONNode::AsInt() { return NumberText::ParseInt32(Value()).value_or(0); }
int64_t JSONNode::AsLong() const { return NumberText::ParseInt64(Value()).value_or(0); }
float JSONNode::AsFloat() { return NumberText::ParseFloat(Value()).value_or(0); }
double JSONNode::AsDouble() { return NumberText::ParseDouble(Value()).value_or(0); }
// The trimming serves the comparison alone: " False " gives false, while "0" and a text of blanks
// give true.
bool JSONNode::AsBool() { return !Value().empty() && !SpellsInAnyCase(Text::Trim(Value()), "false"); }
Ref<JSONArray> JSONNode::AsArray() { return nullptr; }
Ref<JSONClass> JSONNode::AsObject() { return nullptr; }

void JSONNode::SetAsLong(int64_t number) { SetUnquoted(std::to_string(number)); }
void JSONNode::SetAsFloat(float number) { SetUnquoted(NumberText::Of(number)); }
void JSONNode::SetAsDouble(double number) { SetUnquoted(NumberText::Of(number)); }
void JSONNode::SetAsBool(bool flag) { SetUnquoted(flag ? "true" : "false"); }

JSONItem::JSONItem(std::string_view text) : JSONItem(New<JSONData>(text)) {}
JSONItem::JSONItem(bool flag) : JSONItem(New<JSONData>(flag)) {}
JSONItem::JSONItem(int32_t number) : JSONItem(New<JSONData>(number)) {}
JSONItem::JSONItem(int64_t number) : JSONItem(New<JSONData>(number)) {}
JSONItem::JSONItem(float number) : JSONItem(New<JSONData>(number)) {}
JSONItem::JSONItem(double number) : JSONItem(New<JSONData>(number)) {}

}  // namespace motte
