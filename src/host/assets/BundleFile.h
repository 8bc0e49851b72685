#pragma once

#include "host/assets/AssetFile.h"

namespace motte::inline host {

/// The stored form of a bundle, which any thread may use. It is an `Envelope` whose body holds the bundle's name, the
/// count of files, an index with each file's name, path, settings and length, and then the files' bytes.
struct BundleFile {
  static constexpr std::string_view kSignature = "MOTTEBN1";

  // These throw `Error` for a bundle that is cut short or damaged. Whatever follows the bundle is ignored.
  static BundleFile Decode(std::string_view bytes);
  static BundleFile Read(const std::string& path, int64_t offset = 0);

  Bytes Encode() const;

  std::string name;
  std::vector<AssetFile> files;
};

}  // namespace motte::inline host
