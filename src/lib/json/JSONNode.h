#pragma once

#include <concepts>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"

namespace motte {

class BinaryInput;
class BinaryOutput;
class JSONArray;
class JSONClass;
class JSONItem;

/// The tags of the binary form.
enum class JSONBinaryTag : uint8_t { Array = 1, Class, Value, IntValue, DoubleValue, BoolValue, FloatValue };

/// A node of a JSON document. Scalars are kept as their text. What a kind of node has no use for does nothing and
/// gives an empty result. A tree is for one thread at a time. Include JSON.h for the whole family.
///
///     const int width = JSON::Parse(text)->Get("size")->Get("w")->AsInt();
///     root->Get("a")->Set("b", 1);  // {"a":{"b":1}}
class JSONNode : public Object {
 public:
  enum class Kind { Bare, Array, Class, Data, Placeholder };

  /// The reader is lenient, and drops empty values. It gives none for a text without a container, and throws `Error`
  /// for a closing bracket too many, an open quote, a broken escape, and nesting beyond `kMaxNesting`.
  static Ref<JSONNode> Parse(std::string_view aJSON);
  static std::string Escape(std::string_view aText);

  /// True for no node, and for the placeholder of a missing one.
  static bool IsNone(const Ref<JSONNode>& node) { return !node || node->kind() == Kind::Placeholder; }
  /// The node's `Value`; nothing when it `IsNone`.
  static std::optional<std::string> TextOf(const Ref<JSONNode>& node);
  /// Identity, except that a placeholder also equals none.
  bool Equals(const JSONNode* other) const { return other ? other == this : kind() == Kind::Placeholder; }

  virtual Kind kind() const { return Kind::Bare; }

  /// Gives the item back. An array ignores the name; an object makes one up for the empty name.
  virtual Ref<JSONNode> Add(std::string_view aKey, JSONItem aItem);
  virtual Ref<JSONNode> Add(JSONItem aItem);
  /// A missing element or member comes as a placeholder (`JSONLazyCreator`).
  virtual Ref<JSONNode> Get(int aIndex);
  virtual Ref<JSONNode> Get(std::string_view aKey);
  virtual void Set(int aIndex, JSONItem aItem);
  virtual void Set(std::string_view aKey, JSONItem aItem);
  // These give the removed node.
  virtual Ref<JSONNode> Remove(std::string_view aKey);
  virtual Ref<JSONNode> Remove(int aIndex);
  virtual Ref<JSONNode> Remove(const Ref<JSONNode>& aNode);
  virtual int Count() const { return 0; }
  virtual std::vector<Ref<JSONNode>> Childs() const { return {}; }

  /// A scalar's text; empty for any other node.
  virtual const std::string& Value() const;
  virtual void SetValue(std::string_view /*text*/) {}

  // All false for a quoted scalar.
  bool isBool() const;
  bool isInt() const;
  bool isLong() const;

  // 0 for a text that is no such number.
  virtual int32_t AsInt();
  int64_t AsLong() const;
  virtual float AsFloat();
  virtual double AsDouble();
  /// True for any text but "false" and the empty one.
  virtual bool AsBool();
  // None for another kind of node.
  virtual Ref<JSONArray> AsArray();
  virtual Ref<JSONClass> AsObject();

  // These leave `isString` as it is.
  void SetAsInt(int32_t number) { SetAsLong(number); }
  void SetAsLong(int64_t number);
  void SetAsFloat(float number);
  void SetAsDouble(double number);
  void SetAsBool(bool flag);

  // Writing throws `Error` for a tree that is nested beyond `kMaxNesting` or contains itself.
  /// On one line, as servers expect it: `{"a":1, "b":[ 1, 2 ]}`.
  std::string ToString() const override;
  /// Indented, with `aPrefix` before every line but the first.
  std::string ToString(std::string_view aPrefix) const;

  // The binary form, which does not keep `isString`. Reading throws `Error` for malformed bytes.
  void Serialize(BinaryOutput& aWriter) const;
  static Ref<JSONNode> Deserialize(BinaryInput& aReader);
  void SaveToStream(std::ostream& aData) const;
  void SaveToFile(const std::string& aFileName) const;
  std::string SaveToBase64() const;
  static Ref<JSONNode> LoadFromStream(std::istream& aData);
  static Ref<JSONNode> LoadFromFile(const std::string& aFileName);
  static Ref<JSONNode> LoadFromBase64(std::string_view aBase64);

  // There is no compressed form: these always throw `Error`.
  void SaveToCompressedStream(std::ostream& aData) const;
  void SaveToCompressedFile(const std::string& aFileName) const;
  std::string SaveToCompressedBase64() const;
  static Ref<JSONNode> LoadFromCompressedStream(std::istream& aData);
  static Ref<JSONNode> LoadFromCompressedFile(const std::string& aFileName);
  static Ref<JSONNode> LoadFromCompressedBase64(std::string_view aBase64);

  /// Whether the scalar was quoted in its source or made from a text, and so is written in quotes.
  bool isString = false;

 protected:
  /// Takes the text of a number or a bool.
  virtual void SetUnquoted(std::string_view text) { SetValue(text); }
};

/// A node on its way into a container. A text, a number or a bool becomes a new `JSONData`.
class JSONItem : public Ref<JSONNode> {
 public:
  template <std::derived_from<JSONNode> T>
  JSONItem(Ref<T> node) : Ref<JSONNode>(std::move(node)) {}
  JSONItem(std::string_view text);
  JSONItem(const std::string& text) : JSONItem(std::string_view(text)) {}
  JSONItem(const char* text) : JSONItem(std::string_view(text)) {}
  JSONItem(bool flag);
  JSONItem(int32_t number);
  JSONItem(int64_t number);
  JSONItem(float number);
  JSONItem(double number);
};

}  // namespace motte
