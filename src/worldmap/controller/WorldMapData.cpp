/*
 * Reads the world's tile configuration and its texture list for the scripts, and copies or
 * inflates memory streams. The two loads are treated differently: the configuration is required,
 * the texture list is optional.
 */
#include "worldmap/controller/WorldMapData.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "lib/convert/JsonText.h"
#include "lib/util/Zlib.h"
#include "resources/compression/LZCompresser.h"
#include "resources/loading/AssetManager.h"
#include "resources/reporting/MemoryStream.h"

namespace motte {
namespace {

constexpr std::string_view kTileConfig = "Scenes/WorldMap/config/client_slg1.txt";
constexpr int kCopyBlock = 2000;

}  // namespace

Ref<ArrayList> WorldMapData::LoadTileConfigData(std::string_view /*tileFileUrl*/,
                                                std::string_view tileTexFileUrl) const {
  const std::optional<Bytes> packed = AssetManager::LoadTextFileByteSync(kTileConfig);
  if (!packed) throw Error(fmt::format("There is no tile configuration at \"{}\"", kTileConfig));
  const std::optional<std::string> textures = AssetManager::LoadTextFileStringSync(tileTexFileUrl);
  // Textures that are not there come as none, like those of an empty text.
  return ArrayList::Of({LZCompresser::DecompressForByte(*packed), textures ? JsonText::Read(*textures) : Value()});
}

void WorldMapData::CopyStream(MemoryStream& input, MemoryStream& output) {
  // An empty read marks the end: with 4500 bytes left the blocks are 2000, 2000 and 500, and the
  // fourth read stops the loop.
  for (Bytes block = input.Read(kCopyBlock); !block.empty(); block = input.Read(kCopyBlock)) output.Write(block);
}

Ref<MemoryStream> WorldMapData::deCompressStream(MemoryStream& input) {
  MemoryStream packed;
  // Copying starts at the input's current position, so a header that was already read is left out,
  // and the input is used up afterwards.
  CopyStream(input, packed);
  return New<MemoryStream>(Zlib::Inflate(packed.ToArray()));
}

}  // namespace motte
