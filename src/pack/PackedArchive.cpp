#include "pack/PackedArchive.h"

#include "host/core/Digest.h"
#include "resources/compression/Lzma.h"
#include "resources/install/DecompressPackageFileManager.h"

namespace motte {
namespace {

using Bundles = std::span<const PackedBundle* const>;
using Part = DecompressPackageBigInfo;

constexpr size_t kUsualPartSize = size_t{16} << 20U;

/// Cuts the bundles into runs of about the same size.
std::vector<Bundles> Divide(Bundles bundles, std::optional<int> partCount) {
  size_t bytesLeft = 0;
  for (const PackedBundle* bundle : bundles) bytesLeft += bundle->bytes.size();
  const size_t wanted = partCount ? static_cast<size_t>(*partCount) : (bytesLeft + kUsualPartSize - 1) / kUsualPartSize;

  std::vector<Bundles> parts;
  for (size_t left = std::min<size_t>({wanted, bundles.size(), Part::kMaxCount}); left > 0; --left) {
    size_t count = 0, size = 0;
    while (size * left < bytesLeft && count + left <= bundles.size()) size += bundles[count++]->bytes.size();
    parts.push_back(bundles.first(count));
    bundles = bundles.subspan(count);
    bytesLeft -= size;
  }
  return parts;
}

Part PartRow(std::string name, int index, std::string_view bytes) {
  return {std::move(name), std::ssize(bytes), Md5::Of(bytes), index};
}

/// Gives the rows of the part, compressed and decoded.
std::pair<Part, Part> WritePart(Bundles bundles, int index, const PackOutput& output) {
  Bytes decoded, compressed;
  for (const PackedBundle* bundle : bundles) decoded += bundle->bytes;
  Lzma::Encode(Lzma::SourceOf(decoded), decoded.size(), [&](std::string_view bytes) { compressed += bytes; });
  output.WriteStorage(Part::CompressedName(index), compressed);
  return {PartRow(Part::CompressedName(index), index, compressed), PartRow(Part::DecodedName(index), index, decoded)};
}

}  // namespace

std::string WriteArchive(Bundles bundles, std::optional<int> partCount, const PackOutput& output,
                         const PackWork& work) {
  const std::vector<Bundles> parts = Divide(bundles, partCount);
  std::vector<std::pair<Part, Part>> written(parts.size());
  work.InParallel("Archiving", parts.size(),
                  [&](size_t i) { written[i] = WritePart(parts[i], static_cast<int>(i), output); });

  std::vector<DecompressPackageFileInfo> bundleRows;
  std::vector<Part> partRows;
  for (const auto& [compressed, decoded] : written) {
    partRows.insert(partRows.end(), {compressed, decoded});
    int64_t start = 0;
    for (const PackedBundle* bundle : parts[decoded.index]) {
      const GameVersionABVO& row = bundle->row;
      bundleRows.push_back({row.pathName, start, row.size, row.md5, decoded.fileName});
      start += row.size;
    }
  }
  return DecompressPackageFileManager::TableText(bundleRows, partRows);
}

}  // namespace motte
