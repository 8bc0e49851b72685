#pragma once

#include <span>
#include <vector>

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
  // A part's file name is one of these, "_" and its index.
  static constexpr std::string_view kCompressedStem = "ABAsset.pkglzma", kDecodedStem = "ABAsset.pkg";
  /// Indices stay below this.
  static constexpr int kMaxCount = 100;

  static std::string CompressedName(int index);
  static std::string DecodedName(int index);

  std::string fileName;
  /// In bytes.
  int64_t length = 0;
  std::string md5;
  int index = 0;
};

/// Orders bundles by their place in a part.
struct SortFileStartIndex {
  static int Compare(const DecompressPackageFileInfo& a1, const DecompressPackageFileInfo& a2) {
    return (a1.startIndex > a2.startIndex) - (a1.startIndex < a2.startIndex);
  }
};

/// The table of the first-run archive: the built-in text "PackageFileInfo". Once it is read, any thread may ask it.
class DecompressPackageFileManager {
 public:
  using Bundles = OrderedMap<std::string, DecompressPackageFileInfo>;

  static constexpr std::string_view kTableName = "PackageFileInfo";

  /// The text of a table with these rows.
  static std::string TableText(std::span<const DecompressPackageFileInfo> bundles,
                               std::span<const DecompressPackageBigInfo> parts);

  static DecompressPackageFileManager& instance() { return Singleton<DecompressPackageFileManager>(); }

  /// Reads the table, unless it holds bundles already. A package without one has no archive. Throws `Error` for a
  /// table that is damaged.
  void InitFileInfo();
  /// Makes the next `InitFileInfo` read the table again, as for another package.
  void ForgetFileInfo() {
    _data.clear();
    _bigFileData.clear();
  }

  /// The bundles, by bundle path.
  const Bundles& data() const { return _data; }
  /// The parts, by file name.
  const OrderedMap<std::string, DecompressPackageBigInfo>& bigFileData() const { return _bigFileData; }

  // These give null when there is no such row.
  const DecompressPackageFileInfo* GetInfo(std::string_view name) const { return _data.Find(name); }
  const DecompressPackageBigInfo* GetPackageInfo(std::string_view name) const { return _bigFileData.Find(name); }
  /// The decoded part with that index.
  const DecompressPackageBigInfo* GetPackageRecompressInfos(int index) const;

  /// The compressed parts.
  std::vector<DecompressPackageBigInfo> GetPackageStreamingList() const;
  /// The decoded parts.
  std::vector<DecompressPackageBigInfo> GetPackageRecompressList() const;
  /// The bundles of one decoded part, in the order in which they lie there.
  std::vector<DecompressPackageFileInfo> GetFileInfoByParentFile(std::string_view parentFile) const;

  /// Reads the table afresh, and tells whether the folder holds every compressed part with the right digest.
  bool EdiotCheckStremaingAsset(const std::string& path);

  // Only packing builds a table. A running game ignores these, and logs an error for the last two.
  void AddInfo(std::string_view /*name*/, const DecompressPackageFileInfo& /*info*/) {}
  void AddInfo(std::string_view /*name*/, int64_t /*startIndex*/, int64_t /*length*/, std::string_view /*md5*/) {}
  void AddPackageBigInfo(std::string_view /*name*/, const DecompressPackageBigInfo& /*info*/) {}
  static void Write();
  static void DelFileInfoText() { Write(); }

 private:
  std::vector<DecompressPackageBigInfo> PartsMarked(std::string_view marker) const;

  Bundles _data;
  OrderedMap<std::string, DecompressPackageBigInfo> _bigFileData;
};

}  // namespace motte
