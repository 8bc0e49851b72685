#pragma once

#include "host/core/Object.h"

namespace motte {

/// The localized texts of the server's result codes.
class ErrorCodeManager {
 public:
  static ErrorCodeManager& instance() { return Singleton<ErrorCodeManager>(); }

  /// The text for a result of the module `dest`, or of `selfDest` when `dest` is 0 or less.
  std::string GetErrorCodeTxt(int dest, int selfDest, int result) const;
  /// Its key in "ErrorCode.txt". The short codes of the modules below 2000 are shared, under the module -1.
  static std::string KeyOf(int dest, int selfDest, int result);
};

}  // namespace motte
