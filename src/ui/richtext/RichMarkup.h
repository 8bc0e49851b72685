#pragma once

#include <string_view>
#include <vector>

#include "ui/richtext/RichColorTextVO.h"

namespace motte {

/// Reads the markup of rich texts, with the patterns of `RichLabelManager`. What is not well formed is plain text.
///
///     [#C7] ... [#CEND]                                   the colour of an id in the base data "ChatColor"
///     [#LINK({"key":"k","params":"p"})] ... [#LEND]       a link; only the first of each colour run counts
///     [#12]                                               an emoji of the base data "ChatEmojiSetting"
///     [#BR]                                               a line break, like the character
class RichMarkup {
 public:
  using Pieces = std::vector<Ref<RichColorTextVO>>;

  /// Stretches of one look, which still hold their emoji markers. Each line break is an empty one with `isNewLine`.
  static Pieces Split(std::string_view text);
};

}  // namespace motte
