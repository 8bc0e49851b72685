#pragma once

#include <system_error>

#include "host/core/Error.h"

namespace motte {

/// A socket call that the operating system refused.
class SocketError : public Error {
 public:
  explicit SocketError(int code, std::source_location where = std::source_location::current())
      : Error(std::system_category().message(code), where), _code(code) {}

  /// An `errno` value.
  int code() const { return _code; }
  /// The code of a socket error; `otherwise` for any other failure.
  static int CodeOf(const std::exception& failure, int otherwise) {
    const auto* error = dynamic_cast<const SocketError*>(&failure);
    return error ? error->code() : otherwise;
  }

 private:
  int _code;
};

}  // namespace motte
