#pragma once

#include <string>
#include <string_view>

#include "host/core/Value.h"

namespace motte {

/// JSON text to and from the framework's data: hash tables, lists and scalars. A failure is logged as a warning with
/// its trace, and gives none or the empty text.
class JsonText {
 public:
  /// A hash table, a list or a scalar; none for the empty text.
  static Value Read(std::string_view text);
  static std::string Write(const Value& object);
};

}  // namespace motte
