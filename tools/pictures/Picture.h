#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace motte::pictures {

/// The pixels of a PNG file: 8-bit red, green, blue and alpha, row after row from the top.
struct Picture {
  static constexpr int kChannels = 4;

  /// Throws `std::runtime_error` for bytes that are not a picture.
  static Picture Decode(std::string_view bytes);
  /// Throws `std::runtime_error` for a file that is missing, unreadable or not a picture.
  static Picture Load(const std::string& path);

  std::string EncodePng() const;
  /// Throws `std::runtime_error` when the file can't be written.
  void Save(const std::string& path) const;

  int width = 0, height = 0;
  std::vector<uint8_t> channels;
};

}  // namespace motte::pictures
