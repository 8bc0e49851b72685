#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Maths.h"

namespace motte::inline host {

/// One character of a text, with the formatting that is in force there.
struct StyledCharacter {
  char32_t codePoint = 0;
  /// Where it starts in the text, in bytes.
  size_t offset = 0;
  Color color = kWhite;
  /// An index into `StyledText::links`, or -1.
  int link = -1;
  bool bold = false, italic = false, underline = false, strike = false;
  bool superscript = false, subscript = false;
  /// Its colour is not multiplied by the label's.
  bool ignoresTint = false;
};

struct StyledText {
  /// The UTF-8 text as it stands, with no formatting.
  static StyledText Plain(std::string_view text, Color color = kWhite);

  std::vector<StyledCharacter> characters;
  std::vector<std::string> links;
};

}  // namespace motte::inline host
