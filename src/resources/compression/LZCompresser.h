#pragma once

#include <memory>

#include "host/core/Value.h"

namespace motte {

/// Compressed resources: each is one bare LZ4 block, with no frame and no stored size. Any thread may call it.
/// Failures throw `Error`.
class LZCompresser {
 public:
  /// Decoded bytes in a buffer of their own.
  struct Content {
    std::unique_ptr<char[]> buffer;
    size_t size = 0;

    std::string_view bytes() const { return {buffer.get(), size}; }
  };

  static Bytes CompressForByte(std::string_view content);
  /// A block that does not decode into 256 times its size, or into 2 GiB, is damaged.
  static Bytes DecompressForByte(std::string_view model);
  /// The same without a copy. A size that the caller expects, such as the one in a version list, is tried first, so
  /// that a right one is decoded once.
  static Content Decompress(std::string_view model, size_t expectedSize = 0);

  /// The file as one block.
  static Bytes GetCompressData(const std::string& inFile);
  static void CompressFile(const std::string& inFile, const std::string& outFile);
  static void DecompressFile(std::string_view model, const std::string& outFile);
  static void DecompressFilePath(const std::string& inFile, const std::string& outFile);

  /// In the format of the local store.
  static Bytes ObjectToBytes(const Value& obj);
  static Value BytesToObject(std::string_view bytes);
};

}  // namespace motte
