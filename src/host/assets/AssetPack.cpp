/*
 * Writes asset packs and finds files in them without reading their contents. `Request` reads only
 * the index and turns the listed lengths into offsets, from which `Locate` answers. When the
 * package has no pack file, `_path` stays empty and `Locate` looks for loose files instead.
 */
#include "host/assets/AssetPack.h"

#include <fmt/format.h>

#include "host/assets/Envelope.h"
#include "host/assets/Package.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/FileReader.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"

// A pack is an envelope with each file's name and length, followed by the files' bytes.
namespace motte::inline host {
namespace {

constexpr std::string_view kSignature = "MOTTEPK1";

}  // namespace

Ref<AssetPack> AssetPack::Request(std::string_view name) {
  auto pack = New<AssetPack>();
  const std::string path = Path::Join(Roots::package, FileName(name));
  if (!Files::IsFile(path)) return pack;

  // Set before reading, so that a damaged pack is not taken for a loose one.
  pack->_path = path;
  try {
    pack->ReadIndex();
  } catch (const Error& failure) {
    Log::Error(fmt::format("Cannot read the asset pack {}: {}", path, failure.message()));
  }
  return pack;
}

std::string AssetPack::FileName(std::string_view name) { return fmt::format("{}.pack", name); }

Bytes AssetPack::Encode(const OrderedMap<std::string, Bytes>& files) {
  Bytes index;
  for (const auto& [name, bytes] : files) {
    Envelope::PutText(index, name);
    Envelope::PutNumber(index, bytes.size());
  }
  Bytes pack = Envelope::Seal(kSignature, index);
  // The bytes must follow in the order of the index, since `ReadIndex` derives each offset from
  // the lengths before it.
  for (const auto& [name, bytes] : files) pack += bytes;
  return pack;
}

void AssetPack::ReadIndex() {
  const Bytes index = Envelope::Read(kSignature, FileReader(_path), 0);
  // The first file starts right after the index. If header and index take 64 bytes and the files
  // 10 and 5, the offsets are 64 and 74.
  auto offset = static_cast<int64_t>(Envelope::kHeaderSize + index.size());
  for (std::string_view rest = index; !rest.empty();) {
    // Each `Take` call shortens `rest`, so the name must be taken before the length.
    _offsets.emplace(Envelope::TakeText(rest), offset);
    offset += Envelope::TakeNumber(rest);
  }
}

std::optional<AssetPack::Location> AssetPack::Locate(std::string_view file) const {
  if (_path.empty()) {
    std::string loose = Path::Join(Package::storageFolder(), file);
    if (!Path::IsPlainRelative(file) || !Files::IsFile(loose)) return std::nullopt;
    return Location{std::move(loose)};
  }
  const auto found = _offsets.find(file);
  if (found == _offsets.end()) return std::nullopt;
  return Location{_path, found->second};
}

}  // namespace motte::inline host
