#include "pack/PackedArchive.h"

#include <fmt/format.h>

#include "host/assets/Document.h"
#include "host/core/Digest.h"
#include "resources/compression/Lzma.h"

namespace motte {
namespace {

using Bundles = std::span<const PackedBundle* const>;

constexpr size_t kUsualPartSize = size_t{16} << 20U;

std::string DecodedName(size_t index) { return fmt::format("ABAsset.pkg_{}", index); }
std::string CompressedName(size_t index) { return fmt::format("ABAsset.pkglzma_{}", index); }

/// Cuts the bundles into runs of about the same size.
std::vector<Bundles> Divide(Bundles bundles, std::optional<int> partCount) {
  size_t bytesLeft = 0;
  for (const PackedBundle* bundle : bundles) bytesLeft += bundle->bytes.size();
  const size_t wanted = partCount ? static_cast<size_t>(*partCount) : (bytesLeft + kUsualPartSize - 1) / kUsualPartSize;

  std::vector<Bundles> parts;
  for (size_t left = std::min<size_t>({wanted, bundles.size(), GameConfig::kMaxArchiveParts}); left > 0; --left) {
    size_t count = 0, size = 0;
    while (size * left < bytesLeft && count + left <= bundles.size()) size += bundles[count++]->bytes.size();
    parts.push_back(bundles.first(count));
    bundles = bundles.subspan(count);
    bytesLeft -= size;
  }
  return parts;
}

Ref<Hashtable> PartRow(const std::string& name, size_t index, std::string_view bytes) {
  return Hashtable::Of({{"length", static_cast<int64_t>(bytes.size())},
                        {"md5", Md5::Of(bytes)},
                        {"fileName", name},
                        {"index", static_cast<int>(index)}});
}

/// Gives the rows of the part, compressed and decoded.
std::array<Ref<Hashtable>, 2> WritePart(Bundles bundles, size_t index, const PackOutput& output) {
  Bytes decoded, compressed;
  for (const PackedBundle* bundle : bundles) decoded += bundle->bytes;
  Lzma::Encode(Lzma::SourceOf(decoded), decoded.size(), [&](std::string_view bytes) { compressed += bytes; });
  output.WriteStorage(CompressedName(index), compressed);
  return {PartRow(CompressedName(index), index, compressed), PartRow(DecodedName(index), index, decoded)};
}

}  // namespace

std::string WriteArchive(Bundles bundles, std::optional<int> partCount, const PackOutput& output,
                         const PackWork& work) {
  const std::vector<Bundles> parts = Divide(bundles, partCount);
  std::vector<std::array<Ref<Hashtable>, 2>> partRows(parts.size());
  work.InParallel("Archiving", parts.size(), [&](size_t i) { partRows[i] = WritePart(parts[i], i, output); });

  const auto fileInfo = New<Hashtable>(), partInfo = New<Hashtable>();
  for (size_t i = 0; i < parts.size(); ++i) {
    for (const Ref<Hashtable>& row : partRows[i]) partInfo->Add(row->Get("fileName"), row);
    int64_t start = 0;
    for (const PackedBundle* bundle : parts[i]) {
      const GameVersionABVO& row = bundle->row;
      fileInfo->Add(
          row.pathName,
          Hashtable::Of(
              {{"startIndex", start}, {"length", row.size}, {"md5", row.md5}, {"parentName", DecodedName(i)}}));
      start += row.size;
    }
  }
  return Document::Write(Hashtable::Of({{"fileInfo", fileInfo}, {"packgeInfo", partInfo}}));
}

}  // namespace motte
