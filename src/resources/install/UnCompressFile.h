#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "host/core/Object.h"

namespace motte {

/// The app package's list of resources that are stored without compression. Between two `InitData`, any thread may
/// ask it.
class UnCompressFile {
 public:
  /// The built-in text: fragments of resource paths, with ";" between them.
  static constexpr std::string_view UN_COMPRESS_FILE_NAME = "DeCompress";

  static UnCompressFile& instance() { return Singleton<UnCompressFile>(); }

  void InitData();
  /// Whether a fragment occurs in the path.
  bool IsNoCompressFile(std::string_view path) const;
  /// The text's pieces, untrimmed.
  const std::vector<std::string>& decompressList() const { return _decompressList; }

 private:
  std::vector<std::string> _decompressList;
  std::set<std::string> _decompressResVOs;
};

}  // namespace motte
