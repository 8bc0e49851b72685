#include <algorithm>
#include <cstdlib>

#include "host/core/Text.h"
#include "ui/richtext/RichLineBreaker.h"
#include "ui/richtext/RichMarkup.h"

namespace motte {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

/// Without the characters that tags are made of.
std::string SurelyVisible(std::string_view text) {
  constexpr std::string_view kOfTags = "[]()#BCDEIKLNR0123456789\n";
  std::string visible(text);
  std::erase_if(visible, [&](char each) { return kOfTags.find(each) != std::string_view::npos; });
  return visible;
}

/// Only tags and the ids of links may be missing from the content, and ids lie between parentheses.
void CheckContent(std::string_view markup, std::string_view content) {
  const std::string shown = SurelyVisible(content);
  const size_t open = markup.find('('), close = markup.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return Require(shown == SurelyVisible(markup));
  }
  Require(shown.starts_with(SurelyVisible(markup.substr(0, open))));
  Require(shown.ends_with(SurelyVisible(markup.substr(close))));
  Require(shown.size() <= SurelyVisible(markup).size());
}

/// The lines spell the content, in whole characters. Only a lone character or a closing space sticks out.
void CheckLines(const RichLineMap& lines, std::string_view content, int width) {
  std::string spelled;
  for (const RichLineVO& line : lines.lines) {
    const std::span<const RichPiece> pieces = lines.PiecesOf(line);
    for (const RichPiece& piece : pieces) {
      const auto* text = std::get_if<RichStringVO>(&piece);
      spelled += text ? text->str() : std::get<Ref<RichEDataVO>>(piece)->name;
      if (!text) continue;
      const std::string_view str = text->str();
      Require(Text::FromBytes(str) == str);
      size_t firstEnd = 0;
      Text::NextCodePoint(str, firstEnd);
      const bool isLone = pieces.size() == 1 && firstEnd == str.size();
      Require(text->startX + text->width <= width || isLone || str.ends_with(' '));
    }
  }
  Require(spelled == content);
}

}  // namespace
}  // namespace motte

// The first byte is the label's width, and the rest its text. A character is as wide as it has bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace motte;
  if (size == 0) return 0;
  const std::string markup = Text::FromBytes({reinterpret_cast<const char*>(data) + 1, size - 1});
  const RichLineBreaker::Options options{
      .width = data[0],
      .measure = [](std::string_view text) { return static_cast<int>(text.size()); },
      .findEmoji = [](std::string_view marker) { return marker.size() % 2 ? nullptr : New<RichEDataVO>(); }};

  std::string content;
  for (const Ref<RichColorTextVO>& piece : RichMarkup::Split(markup)) content += piece->content;
  CheckContent(markup, content);
  CheckLines(*RichLineBreaker::Break(markup, options), content, options.width);
  return 0;
}
