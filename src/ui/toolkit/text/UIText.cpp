/*
 * Turns text with bracketed codes into styled characters, and colours into hexadecimal digits and
 * back. Parsing and the check for codes share one reader: at an opening bracket it either applies
 * the code to a running style and skips it, or leaves the bracket as plain text. A character takes
 * a copy of the style as it stands then, in which a link is an index into the list returned beside
 * the characters.
 */
#include "ui/toolkit/text/UIText.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "host/core/Maths.h"
#include "host/core/Text.h"

namespace motte {
namespace {

constexpr std::string_view kLinkStart = "url=";

constexpr std::array<std::pair<std::string_view, bool StyledCharacter::*>, 7> kSwitches{{
    {"b", &StyledCharacter::bold},
    {"i", &StyledCharacter::italic},
    {"u", &StyledCharacter::underline},
    {"s", &StyledCharacter::strike},
    {"sup", &StyledCharacter::superscript},
    {"sub", &StyledCharacter::subscript},
    {"c", &StyledCharacter::ignoresTint},
}};

class CodeReader {
 public:
  explicit CodeReader(std::string_view text) : _text(text) {}

  /// When a code starts at `position`, applies it and moves past it.
  bool Read(size_t& position) {
    if (_text[position] != '[') return false;
    // Kept between calls, so that a long run of opening brackets is not searched again and again.
    if (_close <= position) _close = _text.find(']', position);
    // Failure leaves `position` alone, so the next bracket gets its own try: in "[[b]" the first
    // yields "[b", which is no code, the second "b", which turns bold on.
    if (_close == std::string_view::npos || !Apply(_text.substr(position + 1, _close - position - 1))) return false;
    position = _close + 1;
    return true;
  }

  StyledCharacter style;
  std::vector<std::string> links;

 private:
  bool Apply(std::string_view code) {
    if (const std::optional<Color> color = UIText::ParseColor(code)) {
      _outerColors.push_back(std::exchange(style.color, *color));
    } else if (code == "-") {
      // With no colour to close, [-] is still a code: it vanishes from the text and changes
      // nothing.
      if (_outerColors.empty()) return true;
      style.color = _outerColors.back();
      _outerColors.pop_back();
    } else if (code.starts_with(kLinkStart)) {
      // Taken before the id is added, so the first link is 0; -1 stands for no link.
      style.link = static_cast<int>(links.size());
      links.emplace_back(code.substr(kLinkStart.size()));
    } else if (code == "/url") {
      style.link = -1;
    } else {
      return Switch(code);
    }
    return true;
  }

  // These are flags, not counters: after "[b][b]" a single "[/b]" ends bold.
  bool Switch(std::string_view code) {
    const bool closes = code.starts_with('/');
    const auto* const found =
        std::ranges::find(kSwitches, code.substr(closes ? 1 : 0), [](const auto& entry) { return entry.first; });
    if (found == kSwitches.end()) return false;
    style.*(found->second) = !closes;
    return true;
  }

  std::string_view _text;
  size_t _close = 0;
  std::vector<Color> _outerColors;
};

}  // namespace

StyledText UIText::Parse(std::string_view text, bool readCodes) {
  CodeReader codes(text);
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  for (size_t position = 0; position < text.size();) {
    if (readCodes && codes.Read(position)) continue;
    StyledCharacter& character = characters.emplace_back(codes.style);
    // Set before `NextCodePoint` moves `position`, so it is the character's start in the text with
    // its codes.
    character.offset = position;
    character.codePoint = Text::NextCodePoint(text, position);
  }
  return {std::move(characters), std::move(codes.links)};
}

bool UIText::HasCodes(std::string_view text) {
  CodeReader codes(text);
  for (size_t position = text.find('['); position < text.size(); position = text.find('[', position + 1)) {
    if (codes.Read(position)) return true;
  }
  return false;
}

std::string UIText::StripCodes(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& character : Parse(text).characters) Text::AppendCodePoint(plain, character.codePoint);
  return plain;
}

std::string UIText::EncodeColor(Color color) {
  // Clamping keeps each channel to two digits: 1.5 gives FF, and 0.2 gives 51, written 33. Alpha
  // is dropped.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::optional<Color> UIText::ParseColor(std::string_view digits) {
  return digits.size() == 6 ? ColorFromHex(digits) : std::nullopt;
}

}  // namespace motte
