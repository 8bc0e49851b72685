#pragma once

#include <cstring>
#include <string_view>

namespace motte {

/// Reads what `BinaryOutput` writes, from bytes that must outlive it. Reading past their end throws `Error`.
class BinaryInput {
 public:
  explicit BinaryInput(std::string_view bytes) : _rest(bytes) {}

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Take(1)[0] != 0;
    } else {
      T number;
      std::memcpy(&number, Take(sizeof number).data(), sizeof number);
      return number;
    }
  }
  std::string_view ReadText();
  /// A 32-bit count of items that take a byte or more each. One that the bytes left cannot hold throws.
  int ReadCount();

  size_t bytesLeft() const { return _rest.size(); }

 private:
  std::string_view Take(size_t count);

  std::string_view _rest;
};

}  // namespace motte
