/*
 * Sizes a fixed buffer and copies bytes into it, cutting off what would run past its end.
 */
#include "net/wire/SocketStream.h"

#include <limits>

namespace motte {

void SocketStream::InitStream(int size) {
  _buf = Bytes(std::max(size, 0), '\0');
  position = 0;
}

void SocketStream::CopyIn(std::optional<std::string_view> dataBytes, int index, int length) {
  if (!dataBytes) return;
  const int64_t wanted = length == 0 ? std::ssize(*dataBytes) : length;
  if (!Fits(index, wanted, std::numeric_limits<int>::max())) ThrowOutOfRange("CopyIn");

  const int size = _buf.empty() ? static_cast<int>(index + wanted) : Length();
  const int start = std::min(index, size);
  // In a buffer of 10, 8 bytes for index 6 are cut to 4, and an index of 12 copies nothing and
  // leaves the position at 10.
  const int64_t count = std::min<int64_t>(wanted, size - start);
  // Tested after the cut, so a `length` beyond the data is an error only if those bytes would
  // really be copied.
  if (count > std::ssize(*dataBytes)) ThrowOutOfRange("CopyIn");

  _buf.resize(size);
  position = start;
  WriteString(dataBytes->substr(0, count));
}

}  // namespace motte
