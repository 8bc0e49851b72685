#pragma once

#include <cstdint>
#include <string_view>

namespace motte {

struct HashAlgorithms {
  /// The checksum of a request: FNV-1a over sign-extended bytes, then a final mix. The server computes the same, so
  /// the sign extension must stay.
  static constexpr int32_t fnvHash(std::string_view data) {
    uint32_t hash = 0x811C9DC5;
    for (const char byte : data) hash = (hash ^ static_cast<uint32_t>(static_cast<int8_t>(byte))) * 0x01000193;

    const auto shiftedWithSign = [&hash](int bits) {
      return static_cast<uint32_t>(static_cast<int32_t>(hash) >> bits);
    };
    hash += hash << 13;
    hash ^= shiftedWithSign(7);
    hash += hash << 3;
    hash ^= shiftedWithSign(17);
    hash += hash << 5;
    return static_cast<int32_t>(hash);
  }
};

}  // namespace motte
