#pragma once

#include <optional>

#include "net/wire/WireBuffer.h"

namespace motte {

/// A growable byte buffer with a fill level. Reads stop at the fill level, writes at the capacity.
class SocketByte final : public WireBuffer {
 public:
  static constexpr int kDefaultSize = 4096;

  explicit SocketByte(int size = kDefaultSize) : _buf(std::max(size, 0), '\0') {}

  /// Keeps the capacity.
  void Clear() { _realLength = position = 0; }
  /// Empties the buffer and gives it a new capacity.
  void Reset(int size = kDefaultSize);
  /// Copies `bytesLength` bytes from `dataPos` to `startIndex` and leaves the position behind them. The buffer grows to
  /// exactly the size that this needs.
  void CopyIn(std::optional<std::string_view> dataBytes, int startIndex, int bytesLength, int dataPos);
  /// Raises the capacity to at least `size`.
  void Reserve(int size);
  /// Drops the bytes before the position, which becomes 0.
  void DiscardRead();
  /// Up to 9 bytes that are no text come at the start of a copy of `tempByte`, which is longer.
  Bytes GetData(int pos, int len, bool isString = false);
  void AddRealLength(int length);

  /// Raises the fill level by the text's size, wherever the position is.
  void WriteString(std::string_view text) override;

  const Bytes& srcBuf() const { return _buf; }
  std::string_view content() const override { return {_buf.data(), static_cast<size_t>(_realLength)}; }
  int maxSize() const { return static_cast<int>(_buf.size()); }
  int realLength() const { return _realLength; }
  /// The bytes from the position to the fill level.
  int remaining() const { return _realLength - position; }
  std::string_view tempByte() const { return {_tempByte.data(), _tempByte.size()}; }

 private:
  void CheckRealLength(int64_t added) const;

  Bytes _buf;
  int _realLength = 0;
  std::array<char, 10> _tempByte{};
};

}  // namespace motte
