#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/text/StyledText.h"

namespace motte {

/// The formatting codes of labels. Anything else in brackets is plain text.
///
///     [RRGGBB] ... [-]                   a colour, multiplied by the label's; they nest
///     [c] ... [/c]                       colours that the label's does not change
///     [b] [i] [u] [s] [sup] [sub]        bold, italic, underlined, struck, raised, lowered; each ends at [/b] ...
///     [url=id] ... [/url]                a link
class UIText {
 public:
  static StyledText Parse(std::string_view text, bool readCodes = true);
  /// Whether `Parse` would read a code in the text.
  static bool HasCodes(std::string_view text);
  static std::string StripCodes(std::string_view text);

  /// Six upper-case hexadecimal digits.
  static std::string EncodeColor(Color color);
  /// The opaque colour of six hexadecimal digits; nothing for any other text.
  static std::optional<Color> ParseColor(std::string_view digits);
};

}  // namespace motte
