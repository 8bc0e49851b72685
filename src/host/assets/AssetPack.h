#pragma once

#include <optional>

#include "host/core/OrderedMap.h"
#include "host/core/Value.h"

namespace motte::inline host {

/// The desktop's form of an install-time asset pack: one file, NAME.pack, at the top of the package. A package without
/// that file has its pack installed loose, as files of built-in storage.
class AssetPack final : public Object {
 public:
  struct Location {
    std::string path;
    /// In bytes from the start of the file.
    int64_t offset = 0;
  };

  /// A pack that cannot be read is logged, and holds nothing.
  static Ref<AssetPack> Request(std::string_view name);
  /// The name of the pack's file in the package.
  static std::string FileName(std::string_view name);
  /// The bytes of a pack of these files, by their names.
  static Bytes Encode(const OrderedMap<std::string, Bytes>& files);

  /// Always true here: the pack came with the package.
  bool isDone() const { return true; }
  /// Where a file lies, by its path in built-in storage: "ABAsset/ABAsset". Nothing when the pack does not hold it.
  std::optional<Location> Locate(std::string_view file) const;

 private:
  void ReadIndex();

  /// Empty when the pack is installed loose.
  std::string _path;
  TextMap<int64_t> _offsets;
};

}  // namespace motte::inline host
