/*
 * Takes numbers, counts and texts off the front of a byte view. Texts are not copied: they point
 * into the caller's bytes.
 */
#include "lib/util/BinaryInput.h"

#include <cstdint>

#include "host/core/Error.h"

namespace motte {

std::string_view BinaryInput::ReadText() {
  uint64_t count = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const auto group = Read<uint8_t>();
    // The bytes 0xAC 0x02 give 0x2C + (0x02 << 7) = 300.
    count |= uint64_t{group & 0x7FU} << shift;
    if (group < 0x80) return Take(count);
  }
  throw Error("The length of a text is malformed");
}

int BinaryInput::ReadCount() {
  const auto count = Read<int32_t>();
  if (count < 0 || static_cast<size_t>(count) > _rest.size()) throw Error("A count does not fit the data");
  return count;
}

std::string_view BinaryInput::Take(size_t count) {
  if (count > _rest.size()) throw Error("The data ends too early");
  const std::string_view taken = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return taken;
}

}  // namespace motte
