// The tree as tagged bytes.

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>

#include "host/core/Digest.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "lib/json/JSON.h"
#include "lib/util/BinaryInput.h"
#include "lib/util/BinaryOutput.h"
#include "lib/util/Nesting.h"

namespace motte {
namespace {

using Tag = JSONBinaryTag;

/// Writes the content if it spells exactly that text.
template <class T>
bool WriteIfExact(BinaryOutput& out, Tag tag, std::optional<T> content, const std::string& text) {
  // Converting back to text is the test: "007" parses as 7, which spells "7", so it is refused and
  // keeps its zeros as text. A failed parse gives no content and is refused too.
  if (!content || JSONData(*content).Value() != text) return false;
  out.Write(tag);
  out.Write(*content);
  return true;
}

// Only the text arrives here, so a quoted "12" and a bare 12 give the same bytes.
void WriteScalar(BinaryOutput& out, const std::string& text) {
  // The order decides the form: "12" would also pass as a float, but the integer is tried first.
  // The bool test offers `false` for every text but "true", and the comparison then lets only
  // "false" itself through.
  if (WriteIfExact(out, Tag::IntValue, NumberText::ParseInt32(text), text) ||
      WriteIfExact(out, Tag::FloatValue, NumberText::ParseFloat(text), text) ||
      WriteIfExact(out, Tag::DoubleValue, NumberText::ParseDouble(text), text) ||
      WriteIfExact(out, Tag::BoolValue, std::optional(text == "true"), text)) {
    return;
  }
  out.Write(Tag::Value);
  out.WriteText(text);
}

/// A placeholder and a bare node have no form, so they are left out of their container.
bool HasForm(const Ref<JSONNode>& node) {
  return node && (node->kind() == JSONNode::Kind::Data || node->kind() == JSONNode::Kind::Array ||
                  node->kind() == JSONNode::Kind::Class);
}

void WriteNode(BinaryOutput& out, const JSONNode& node, int depth) {
  if (node.kind() == JSONNode::Kind::Data) {
    WriteScalar(out, node.Value());
  } else if (node.kind() == JSONNode::Kind::Array) {
    const auto& array = static_cast<const JSONArray&>(node);
    out.Write(Tag::Array);
    // The reader takes exactly this many nodes, so the count must use the same test as the loop.
    // An array of 1, a placeholder and 2 writes a count of 2 and then two nodes.
    out.Write(static_cast<int32_t>(std::ranges::count_if(array, HasForm)));
    for (const auto& element : array) {
      if (HasForm(element)) WriteNode(out, *element, Nested(depth));
    }
  } else if (node.kind() == JSONNode::Kind::Class) {
    const auto& object = static_cast<const JSONClass&>(node);
    out.Write(Tag::Class);
    out.Write(
        static_cast<int32_t>(std::ranges::count_if(object, [](const auto& member) { return HasForm(member.second); })));
    for (const auto& [name, member] : object) {
      // Skipped before the name is written, since a name without a node would shift everything the
      // reader takes after it.
      if (!HasForm(member)) continue;
      out.WriteText(name);
      WriteNode(out, *member, Nested(depth));
    }
  }
}

// Declared early because `ReadItems` and `ReadNode` call each other.
JSONItem ReadNode(BinaryInput& in, int depth);

JSONItem ReadItems(BinaryInput& in, JSONItem container, int depth) {
  for (int count = in.ReadCount(); count > 0; --count) {
    // The name precedes its node in the bytes. It is read in a statement of its own because C++
    // does not fix the order in which arguments are evaluated. Array elements have no name, and
    // `JSONArray::Add` ignores the empty one.
    const std::string_view name = container->kind() == JSONNode::Kind::Class ? in.ReadText() : "";
    container->Add(name, ReadNode(in, depth));
  }
  return container;
}

JSONItem ReadNode(BinaryInput& in, int depth) {
  const auto tag = in.Read<Tag>();
  // There is no default case: a tag that matches none of these leaves the switch and reaches the
  // throw.
  switch (tag) {
    case Tag::Array:
      return ReadItems(in, New<JSONArray>(), Nested(depth));
    case Tag::Class:
      return ReadItems(in, New<JSONClass>(), Nested(depth));
    case Tag::Value:
      return in.ReadText();
    case Tag::IntValue:
      return in.Read<int32_t>();
    case Tag::DoubleValue:
      return in.Read<double>();
    case Tag::BoolValue:
      return in.Read<bool>();
    case Tag::FloatValue:
      return in.Read<float>();
  }
  throw Error(fmt::format("Error deserializing JSON. Unknown tag: {}", static_cast<int>(tag)));
}

std::string BytesOf(const JSONNode& node) {
  BinaryOutput out;
  node.Serialize(out);
  // A member of a local is not moved implicitly on return, so without the move the whole buffer
  // would be copied.
  return std::move(out.bytes);
}

// Reads one node and ignores any bytes after it, unlike `LoadFromStream`, which gives them back.
Ref<JSONNode> NodeOf(std::string_view bytes) {
  BinaryInput in(bytes);
  return JSONNode::Deserialize(in);
}

// `[[noreturn]]` lets the callers that have a result type end without a return statement.
[[noreturn]] void RefuseCompression() { throw Error("JSON compression support is not available"); }

}  // namespace

void JSONNode::Serialize(BinaryOutput& aWriter) const { WriteNode(aWriter, *this, 0); }

Ref<JSONNode> JSONNode::Deserialize(BinaryInput& aReader) { return ReadNode(aReader, 0); }

void JSONNode::SaveToStream(std::ostream& aData) const {
  // The tree is turned into bytes before the first one is written, so a tree that throws leaves
  // the stream as it was.
  if (!(aData << BytesOf(*this))) throw Error("The stream cannot be written");
}

void JSONNode::SaveToFile(const std::string& aFileName) const { Files::Write(aFileName, BytesOf(*this)); }

std::string JSONNode::SaveToBase64() const { return Base64::Encode(BytesOf(*this)); }

Ref<JSONNode> JSONNode::LoadFromStream(std::istream& aData) {
  // Takes everything up to the end. The iterator works on the stream's buffer and does not set the
  // stream's end flag, so the seek below can still succeed. With 10 bytes read and a node of 6, it
  // steps back 4.
  const std::string bytes(std::istreambuf_iterator<char>(aData), {});
  BinaryInput in(bytes);
  Ref<JSONNode> node = Deserialize(in);
  // What follows the node belongs to the stream's next reader.
  if (in.bytesLeft() > 0) aData.seekg(-static_cast<std::streamoff>(in.bytesLeft()), std::ios::cur);
  return node;
}

Ref<JSONNode> JSONNode::LoadFromFile(const std::string& aFileName) { return NodeOf(Files::Read(aFileName)); }

Ref<JSONNode> JSONNode::LoadFromBase64(std::string_view aBase64) { return NodeOf(Base64::Decode(aBase64)); }

void JSONNode::SaveToCompressedStream(std::ostream& /*aData*/) const { RefuseCompression(); }
void JSONNode::SaveToCompressedFile(const std::string& /*aFileName*/) const { RefuseCompression(); }
std::string JSONNode::SaveToCompressedBase64() const { RefuseCompression(); }
Ref<JSONNode> JSONNode::LoadFromCompressedStream(std::istream& /*aData*/) { RefuseCompression(); }
Ref<JSONNode> JSONNode::LoadFromCompressedFile(const std::string& /*aFileName*/) { RefuseCompression(); }
Ref<JSONNode> JSONNode::LoadFromCompressedBase64(std::string_view /*aBase64*/) { RefuseCompression(); }

}  // namespace motte
