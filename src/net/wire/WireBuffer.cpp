/*
 * Holds the bounds-checked write and the range error that the buffer classes share.
 */
#include "net/wire/WireBuffer.h"

#include <fmt/format.h>

#include "host/core/Error.h"

namespace motte {

void WireBuffer::Overwrite(Bytes& buffer, std::string_view bytes) {
  if (!Fits(position, std::ssize(bytes), buffer.size())) {
    throw Error(fmt::format("{} bytes at {} do not fit into a buffer of {}", bytes.size(), position, buffer.size()));
  }
  // Replaces as many bytes as it inserts, so the buffer keeps its size and views into it stay
  // valid.
  buffer.replace(position, bytes.size(), bytes);
  position += static_cast<int>(bytes.size());
}

void WireBuffer::ThrowOutOfRange(std::string_view operation) { throw Error(fmt::format("{} 读取越界", operation)); }

}  // namespace motte
