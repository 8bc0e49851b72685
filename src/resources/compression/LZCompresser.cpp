/*
 * Packs and unpacks bare LZ4 blocks in memory, with file versions built on top. A block does not
 * tell its decoded size, so `Decompress` has to find a large enough buffer by trying.
 */
#include "resources/compression/LZCompresser.h"

#include <lz4.h>

#include <limits>
#include <memory>
#include <optional>

#include "host/core/Error.h"
#include "host/files/Files.h"
#include "lib/storage/Nrbf.h"

namespace motte {

Bytes LZCompresser::CompressForByte(std::string_view content) {
  // This comes before the cast to `int`, which a larger size might not fit.
  if (content.size() > LZ4_MAX_INPUT_SIZE) throw Error("Too large for one LZ4 block");
  const int size = static_cast<int>(content.size());
  const int capacity = LZ4_compressBound(size);
  const auto block = std::make_unique_for_overwrite<char[]>(capacity);
  return Bytes(block.get(), LZ4_compress_default(content.data(), block.get(), size, capacity));
}

Bytes LZCompresser::DecompressForByte(std::string_view model) { return Bytes(Decompress(model).bytes()); }

LZCompresser::Content LZCompresser::Decompress(std::string_view model, size_t expectedSize) {
  constexpr size_t kGrowth = 4, kLargestRatio = 256, kLargestSize = std::numeric_limits<int>::max();
  if (model.empty()) return {};

  // A block of 1000 bytes gets a limit of 256000, and the loop below tries 4000, 16000, 64000 and
  // 256000 before giving up.
  const size_t limit = std::min(model.size() * kLargestRatio, kLargestSize);
  const auto decode = [model](size_t capacity) {
    // Not cleared, so that the pages which the content does not reach cost nothing.
    Content content{std::make_unique_for_overwrite<char[]>(capacity)};
    const int size = LZ4_decompress_safe(model.data(), content.buffer.get(), static_cast<int>(model.size()),
                                         static_cast<int>(capacity));
    content.size = static_cast<size_t>(std::max(size, 0));
    // A negative result can mean a damaged block or too small a buffer. The two look alike, so the
    // caller goes on to a larger one.
    return size >= 0 ? std::optional(std::move(content)) : std::nullopt;
  };
  // The expected size is only a hint: if it is too small the loop takes over, and if it is too
  // large the content still reports its real size.
  if (expectedSize > 0 && expectedSize <= limit) {
    if (std::optional<Content> content = decode(expectedSize)) return std::move(*content);
  }
  for (size_t capacity = model.size(); capacity < limit;) {
    capacity = std::min(capacity * kGrowth, limit);
    if (std::optional<Content> content = decode(capacity)) return std::move(*content);
  }
  throw Error("The LZ4 block is damaged");
}

Bytes LZCompresser::GetCompressData(const std::string& inFile) { return CompressForByte(Files::Read(inFile)); }

void LZCompresser::CompressFile(const std::string& inFile, const std::string& outFile) {
  Files::Write(outFile, GetCompressData(inFile));
}

void LZCompresser::DecompressFile(std::string_view model, const std::string& outFile) {
  Files::Write(outFile, DecompressForByte(model));
}

void LZCompresser::DecompressFilePath(const std::string& inFile, const std::string& outFile) {
  DecompressFile(Files::Read(inFile), outFile);
}

Bytes LZCompresser::ObjectToBytes(const Value& obj) { return Nrbf::Write(obj); }

Value LZCompresser::BytesToObject(std::string_view bytes) { return Nrbf::Read(bytes); }

}  // namespace motte
