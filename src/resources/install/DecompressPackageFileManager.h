#pragma once

#include "host/core/Object.h"
#include "host/core/OrderedMap.h"

namespace motte {

/// One bundle inside a decoded part of the first-run archive.
struct DecompressPackageFileInfo {
  /// The bundle path.
  std::string fileName;
  // In bytes.
  int64_t startIndex = 0;
  int64_t length = 0;
  std::string md5;
  /// The decoded part's file name.
  std::string parentName;
};

/// One part of the first-run archive, compressed or decoded.
struct DecompressPackageBigInfo {
  std::string fileName;
  /// In bytes.
  int64_t length = 0;
  std::string md5;
  int index = 0;
};

/// The table of the first-run archive: the built-in text "PackageFileInfo". Once it is read, any thread may ask it.
class DecompressPackageFileManager {
 public:
  static DecompressPackageFileManager& instance() { return Singleton<DecompressPackageFileManager>(); }

  /// Reads the table, unless it holds bundles already. A package without one has no archive. Throws `Error` for a
  /// table that is damaged.
  void InitFileInfo();

  /// The bundles, by bundle path.
  const OrderedMap<std::string, DecompressPackageFileInfo>& data() const { return _data; }
  /// The parts, by file name.
  const OrderedMap<std::string, DecompressPackageBigInfo>& bigFileData() const { return _bigFileData; }

 private:
  OrderedMap<std::string, DecompressPackageFileInfo> _data;
  OrderedMap<std::string, DecompressPackageBigInfo> _bigFileData;
};

}  // namespace motte
