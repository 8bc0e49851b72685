// From text to a tree.

#include <array>
#include <charconv>

#include "host/core/Text.h"
#include "lib/json/JSON.h"
#include "lib/util/Nesting.h"

namespace motte {
namespace {

using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view characters) {
  ByteSet set{};
  for (const char character : characters) set[static_cast<unsigned char>(character)] = true;
  return set;
}

constexpr ByteSet kSpecialInQuotes = SetOf("\"\\\r\n");
constexpr ByteSet kSpecial = SetOf("\"\\\r\n{}[]:, \t");

/// One pass and no grammar: characters gather in a token, and each structural character says what becomes of it.
class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {}

  Ref<JSONNode> Read() {
    while (GatherUpTo(kSpecial)) {
      switch (_text[_position++]) {
        case '{':
          Open(New<JSONClass>());
          break;
        case '[':
          Open(New<JSONArray>());
          break;
        case '}':
        case ']':
          Close();
          break;
        case ':':
          _name.swap(_token);
          ClearToken();
          break;
        case ',':
          AddToken(_name);
          break;
        case '"':
          ReadQuoted();
          break;
        case '\\':
          if (!atEnd()) Text::NextCodePoint(_text, _position);
          break;
        default:  // White space.
          break;
      }
    }
    return _current;
  }

 private:
  bool atEnd() const { return _position == _text.size(); }

  /// Adds the characters before the next special one to the token. False when the text ends first.
  bool GatherUpTo(const ByteSet& special) {
    size_t end = _position;
    while (end < _text.size() && !special[static_cast<unsigned char>(_text[end])]) ++end;
    if (end > _position) _token.append(_text.data() + _position, end - _position);
    _position = end;
    return !atEnd();
  }

  void ReadQuoted() {
    _isQuoted = true;
    while (GatherUpTo(kSpecialInQuotes)) {
      const char special = _text[_position++];
      if (special == '"') return;
      if (special == '\\') ReadEscape();
    }
    throw Error("JSON Parse: Quotation marks seems to be messed up.");
  }

  void ReadEscape() {
    if (atEnd()) throw Error("JSON Parse: The text ends in an escape");
    constexpr std::string_view kLetters = "trnbf", kMeanings = "\t\r\n\b\f";
    const char letter = _text[_position++];
    if (letter == 'u') return Text::AppendCodePoint(_token, ReadCodePoint());
    const size_t known = kLetters.find(letter);
    _token += known == std::string_view::npos ? letter : kMeanings[known];
  }

  /// Reads the digits behind "\u", and the next escape too when the two are a surrogate pair.
  char32_t ReadCodePoint() {
    const std::optional<char32_t> first = UnitAt(_position);
    if (!first) throw Error("JSON Parse: \\u must be followed by four hexadecimal digits");
    _position += 4;
    if ((*first & 0xFC00) != 0xD800 || !_text.substr(_position).starts_with("\\u")) return *first;

    const std::optional<char32_t> second = UnitAt(_position + 2);
    if (!second || (*second & 0xFC00) != 0xDC00) return *first;
    _position += 6;
    return 0x10000 + ((*first & 0x3FF) << 10) + (*second & 0x3FF);
  }

  std::optional<char32_t> UnitAt(size_t position) const {
    if (_text.size() - position < 4) return std::nullopt;
    const char* digits = _text.data() + position;
    uint16_t unit = 0;
    if (std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4) return std::nullopt;
    return unit;
  }

  void Open(JSONItem container) {
    Nested(static_cast<int>(_open.size()));
    Attach(Text::Trim(_name), container);
    _open.push_back(container);
    _current = std::move(container);
    _name.clear();
    ClearToken();
  }

  void Close() {
    if (_open.empty()) throw Error("JSON Parse: Too many closing brackets");
    AddToken(Text::Trim(_name));
    _open.pop_back();
    if (!_open.empty()) _current = _open.back();
  }

  void AddToken(std::string_view name) {
    if (!_token.empty()) Attach(name, New<JSONData>(_token, _isQuoted));
    _name.clear();
    ClearToken();
  }

  /// A node without a container, or without a name in an object, is dropped.
  void Attach(std::string_view name, JSONItem node) {
    if (_current && (!name.empty() || _current->kind() == JSONNode::Kind::Array)) _current->Set(name, std::move(node));
  }

  void ClearToken() {
    _token.clear();
    _isQuoted = false;
  }

  std::string_view _text;
  size_t _position = 0;
  std::vector<Ref<JSONNode>> _open;
  /// The innermost open container, or the last one closed when none is open.
  Ref<JSONNode> _current;
  std::string _name;
  std::string _token;
  bool _isQuoted = false;
};

}  // namespace

Ref<JSONNode> JSONNode::Parse(std::string_view aJSON) { return Reader(aJSON).Read(); }

}  // namespace motte
