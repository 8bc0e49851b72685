#pragma once

#include <span>

#include "host/core/Convert.h"

namespace motte {

/// Parses the cells of data tables.
class StringUtil {
 public:
  /// The separator of each nesting depth.
  static constexpr std::string_view s_indentSplit = ",|:;^";

  /// Takes "1" and "0" only.
  static bool TryParse(std::string_view s, bool& v);
  static bool TryParse(std::span<const std::string> a, std::vector<int32_t>& l);
  /// Parses a value of that shape: `TryParse("1|2,3", *kShapeOf<std::vector<std::vector<int>>>, rows)`. A class is made
  /// by its constructor from one text, or else given the parts through its method `Init`. Throws `Error` for a name
  /// that an enumeration lacks.
  static bool TryParse(std::string_view val, const Shape& type, Value& outVal);

  /// The text in ASCII, with "?" for every other UTF-16 unit. Nothing for the empty text.
  static std::optional<Bytes> GetStringForBytes(std::string_view str);
};

}  // namespace motte
