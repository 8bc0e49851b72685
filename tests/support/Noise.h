#pragma once

#include <random>
#include <string>

namespace motte::test {

/// The same bytes for the same seed. Like a game's content, they compress to a third or so.
inline std::string Noise(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes;
  while (bytes.size() < size) {
    if (bytes.size() > 4096 && random() % 4 == 0) {
      bytes += bytes.substr(bytes.size() - 1 - random() % 4096, 4 + random() % 12);
    } else {
      bytes += static_cast<char>(random() % 64);
    }
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace motte::test
