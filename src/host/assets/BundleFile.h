#pragma once

#include "host/assets/AssetFile.h"

namespace motte::inline host {

/// The stored form of a bundle. Any thread may use it. Numbers are 32-bit little-endian, and a text is its length and
/// its bytes:
///
///     header    "MOTTEBN1", the length of the body, the CRC-32 of the body
///     body      the name, the count of files
///               the index: each file's name, path, settings and length
///               the files' bytes, back to back
struct BundleFile {
  // These throw `Error` for a bundle that is cut short or damaged. Whatever follows the bundle is ignored.
  static BundleFile Decode(std::string_view bytes);
  static BundleFile Read(const std::string& path, int64_t offset = 0);

  /// Puts the header in front of a body.
  static Bytes Seal(std::string_view body);
  Bytes Encode() const;

  std::string name;
  std::vector<AssetFile> files;
};

}  // namespace motte::inline host
