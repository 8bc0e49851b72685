// From a tree to text. Servers depend on every blank of the one-line form.

#include <fmt/format.h>

#include "lib/json/JSON.h"
#include "lib/util/Nesting.h"

namespace motte {
namespace {

// Copies the text in runs: `copied` marks the first byte not yet written, and a run is flushed
// where a byte needs an escape. For a"b the quote at 1 flushes the a, writes \" and sets `copied`
// to 2; the last append adds the b.
void AppendEscaped(std::string& out, std::string_view text) {
  constexpr std::string_view kNamed = "\"\\\n\r\t\b\f", kLetters = "\"\\nrtbf";
  size_t copied = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that the bytes of a UTF-8 sequence, 0x80 and up, pass unchanged; as negative
    // `char` values they would count as control characters.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= ' ' && byte != '"' && byte != '\\') continue;

    out.append(text, copied, i - copied);
    copied = i + 1;
    if (const size_t named = kNamed.find(text[i]); named != std::string_view::npos) {
      out += {'\\', kLetters[named]};
    } else {
      out += fmt::format("\\u{:04X}", byte);
    }
  }
  out.append(text, copied);
}

class Writer {
 public:
  /// With a prefix it indents.
  static std::string TextOf(const JSONNode& root, std::optional<std::string_view> prefix) {
    Writer writer;
    writer._prefix = prefix;
    writer.Write(root, 0);
    return std::move(writer._out);
  }

 private:
  static constexpr size_t kIndent = 3;

  void Write(const JSONNode& node, int depth) {
    switch (node.kind()) {
      case JSONNode::Kind::Data:
        return node.isString ? WriteQuoted(node.Value()) : AppendEscaped(_out, node.Value());
      case JSONNode::Kind::Array:
        return WriteArray(static_cast<const JSONArray&>(node), Nested(depth));
      case JSONNode::Kind::Class:
        return WriteObject(static_cast<const JSONClass&>(node), Nested(depth));
      case JSONNode::Kind::Bare:
        _out += "JSONNode";
        return;
      case JSONNode::Kind::Placeholder:
        return;
    }
  }

  // The blanks inside the brackets do not depend on elements: on one line an empty array is "[
  // ]", with two blanks.
  void WriteArray(const JSONArray& array, int depth) {
    _out += "[ ";
    const size_t start = _out.size();
    for (const Ref<JSONNode>& element : array) {
      BeginItem(start, depth);
      Write(*element, depth);
    }
    BreakLine(depth - 1);
    _out += _prefix ? "]" : " ]";
  }

  void WriteObject(const JSONClass& object, int depth) {
    _out += '{';
    const size_t start = _out.size();
    for (const auto& [name, node] : object) {
      BeginItem(start, depth);
      WriteQuoted(name);
      _out += _prefix ? " : " : ":";
      Write(*node, depth);
    }
    BreakLine(depth - 1);
    _out += '}';
  }

  // An output that has not grown since the opening bracket means a first item, which gets no
  // comma.
  void BeginItem(size_t containerStart, int depth) {
    if (_out.size() > containerStart) _out += ", ";
    BreakLine(depth);
  }

  // Without a prefix everything stays on one line; an empty prefix still breaks and indents. At
  // depth 2 a line starts with the prefix and 6 blanks.
  void BreakLine(int depth) {
    if (_prefix) _out.append("\n").append(*_prefix).append(depth * kIndent, ' ');
  }

  void WriteQuoted(std::string_view text) {
    _out += '"';
    AppendEscaped(_out, text);
    _out += '"';
  }

  std::optional<std::string_view> _prefix;
  std::string _out;
};

}  // namespace

std::string JSONNode::Escape(std::string_view aText) {
  std::string escaped;
  AppendEscaped(escaped, aText);
  return escaped;
}

std::string JSONNode::ToString() const { return Writer::TextOf(*this, std::nullopt); }

std::string JSONNode::ToString(std::string_view aPrefix) const { return Writer::TextOf(*this, aPrefix); }

}  // namespace motte
