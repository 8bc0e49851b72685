#pragma once

#include <algorithm>

#include "host/core/Value.h"

namespace motte {

/// Bytes in memory that are written at the end and read from the front.
class MemoryStream : public Object {
 public:
  explicit MemoryStream(Bytes bytes = {}) : _bytes(std::move(bytes)) {}

  /// Up to `count` of the bytes that have not been read yet; none at the end.
  Bytes Read(int count) {
    Bytes piece = _bytes.substr(_position, static_cast<size_t>(std::max(count, 0)));
    _position += piece.size();
    return piece;
  }
  void Write(std::string_view bytes) { _bytes += bytes; }
  /// All that it holds, read or not.
  const Bytes& ToArray() const { return _bytes; }

 private:
  Bytes _bytes;
  size_t _position = 0;
};

}  // namespace motte
