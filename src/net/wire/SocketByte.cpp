/*
 * Manages a buffer whose capacity, fill level and read position are separate numbers. Incoming
 * bytes raise the fill level, reads advance the position, and `DiscardRead` moves the unread rest
 * to the front to make room again.
 */
#include "net/wire/SocketByte.h"

#include <limits>

#include "host/core/Error.h"

namespace motte {

void SocketByte::Reset(int size) {
  Bytes(std::max(size, 0), '\0').swap(_buf);
  Clear();
}

void SocketByte::CopyIn(std::optional<std::string_view> dataBytes, int startIndex, int bytesLength, int dataPos) {
  if (!dataBytes) return;
  // Both ranges are checked before anything changes. The second check keeps the end index within
  // an `int`.
  if (!Fits(dataPos, bytesLength, dataBytes->size()) ||
      !Fits(startIndex, bytesLength, std::numeric_limits<int>::max())) {
    ThrowOutOfRange("CopyIn");
  }
  Reserve(startIndex + bytesLength);
  position = startIndex;
  Overwrite(_buf, dataBytes->substr(dataPos, bytesLength));
  // Overwriting inside the filled part must not lower the level: at level 10, 4 bytes written at 2
  // leave it at 10, but written at 8 they raise it to 12.
  _realLength = std::max(_realLength, position);
}

void SocketByte::Reserve(int size) {
  if (size <= maxSize()) return;
  Bytes grown;
  grown.reserve(size);
  // Only the filled part is carried over; the rest becomes zeros.
  grown.append(content()).resize(size);
  _buf.swap(grown);
}

void SocketByte::DiscardRead() {
  const std::string_view unread = Slice(position, remaining(), "DiscardRead");
  // The ranges may overlap, which a forward copy allows only when the target lies before the
  // source, hence the test. At level 10 and position 4, six bytes move and the level becomes 6.
  if (position > 0) std::ranges::copy(unread, _buf.begin());
  _realLength -= position;
  position = 0;
}

Bytes SocketByte::GetData(int pos, int len, bool isString) {
  const std::string_view bytes = Slice(pos, len, "GetData");
  // A shorter read that is no text returns all ten bytes of the scratch array, so the caller must
  // use `len` to know where its data ends.
  if (isString || bytes.size() >= _tempByte.size()) return Bytes(bytes);
  std::ranges::copy(bytes, _tempByte.begin());
  return Bytes(tempByte());
}

void SocketByte::AddRealLength(int length) {
  CheckRealLength(length);
  _realLength += length;
}

void SocketByte::WriteString(std::string_view text) {
  // The level and the position are checked separately, and the level rises only once the write has
  // succeeded.
  CheckRealLength(std::ssize(text));
  Overwrite(_buf, text);
  _realLength += static_cast<int>(text.size());
}

void SocketByte::CheckRealLength(int64_t added) const {
  if (!Fits(_realLength, added, _buf.size())) throw Error("SetRealLength 设置长度超过最大上限");
}

}  // namespace motte
