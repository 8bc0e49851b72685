#pragma once

#include "resources/compression/LZCompresser.h"

namespace motte {

/// The LZ4 operations of `LZCompresser`, and their like for LZMA-alone files. Failures throw `Error`, and leave the
/// output file as it was.
class CompressAgent {
 public:
  static void CompressFile(const std::string& inFile, const std::string& outPath) {
    LZCompresser::CompressFile(inFile, outPath);
  }
  static void Decompress(std::string_view model, const std::string& outPath) {
    LZCompresser::DecompressFile(model, outPath);
  }
  static void DecompressFilePath(const std::string& inFile, const std::string& outFile) {
    LZCompresser::DecompressFilePath(inFile, outFile);
  }
  static Bytes DecompressForByte(std::string_view model) { return LZCompresser::DecompressForByte(model); }

  static void CompressLzmaFile(const std::string& inFile, const std::string& outPath);
  static void DecompressLzmaFile(std::string_view model, const std::string& outPath);
  static void DecompressLzmaFilePath(const std::string& inFile, const std::string& outPath);
};

}  // namespace motte
