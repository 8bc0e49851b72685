/*
 * Splits UTF-8 text into characters, each with the byte offset read before `NextCodePoint` moves
 * on: "éa" gives offsets 0 and 2.
 */
#include "host/text/StyledText.h"

#include "host/core/Text.h"

namespace motte::inline host {

StyledText StyledText::Plain(std::string_view text, Color color) {
  StyledText styled;
  for (size_t position = 0; position < text.size();) {
    const size_t offset = position;
    styled.characters.push_back({.codePoint = Text::NextCodePoint(text, position), .offset = offset, .color = color});
  }
  return styled;
}

}  // namespace motte::inline host
