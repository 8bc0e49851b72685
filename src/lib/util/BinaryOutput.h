#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace motte {

/// Writes little-endian numbers and counted texts, as `BinaryInput` reads them.
class BinaryOutput {
 public:
  /// As many bytes as the type has.
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void Write(T number) {
    static_assert(std::endian::native == std::endian::little);
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  }

  /// The byte count in groups of 7 bits, lowest first, and then the bytes.
  void WriteText(std::string_view text) {
    size_t count = text.size();
    for (; count >= 0x80; count >>= 7) bytes += static_cast<char>(count | 0x80);
    bytes += static_cast<char>(count);
    bytes += text;
  }

  std::string bytes;
};

}  // namespace motte
