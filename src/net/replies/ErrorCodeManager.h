#pragma once

#include <optional>

#include "host/core/Object.h"

namespace motte {

/// The localized texts of the server's result codes.
class ErrorCodeManager {
 public:
  static ErrorCodeManager& instance() { return Singleton<ErrorCodeManager>(); }

  /// The text in "ErrorCode.txt" for a result of the module `dest`, or of `selfDest` when `dest` is 0 or less. The
  /// short codes of the modules below 2000 are shared, under the module -1. Nothing when the game has no such table.
  std::optional<std::string> GetErrorCodeTxt(int dest, int selfDest, int result) const;
};

}  // namespace motte
