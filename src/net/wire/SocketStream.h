#pragma once

#include <optional>
#include <span>

#include "net/wire/WireBuffer.h"

namespace motte {

/// A byte buffer of fixed size with a position. The caller sizes it to hold exactly what is written.
class SocketStream final : public WireBuffer {
 public:
  /// A fresh buffer of zeros, or none for a size below 1; the position becomes 0.
  void InitStream(int size);
  /// Copies the first `length` bytes (0: all) to `index`, as far as the buffer reaches, and leaves the position behind
  /// them. A stream without a buffer first gets one that is just large enough.
  void CopyIn(std::optional<std::string_view> dataBytes, int index, int length = 0);
  Bytes GetData(int pos, int len) const { return Bytes(Slice(pos, len, "GetData")); }

  double ReadDoubld() { return ReadDouble(); }
  void WriteString(std::string_view text) override { Overwrite(_buf, text); }
  static void ArrayReverse(Bytes& bytes) { std::ranges::reverse(bytes); }

  std::optional<std::string_view> srcBuf() const { return _buf.empty() ? std::nullopt : std::optional(content()); }
  std::string_view content() const override { return _buf; }
  std::span<char> writableContent() { return _buf; }
  int Length() const { return static_cast<int>(_buf.size()); }

 private:
  Bytes _buf;
};

}  // namespace motte
