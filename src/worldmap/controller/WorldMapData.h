#pragma once

#include "host/core/List.h"

namespace motte {

class MemoryStream;

/// Hands the scripts the world's tile configuration. Main thread only.
class WorldMapData : public Object {
 public:
  static WorldMapData& instance() { return Singleton<WorldMapData>(); }

  /// Does nothing.
  void InitData() {}
  /// [the tile configuration, decoded from its LZ4 block, as bytes; the JSON at `tileTexFileUrl` as hash tables and
  /// lists]. The configuration is always "Scenes/WorldMap/config/client_slg1.txt": `tileFileUrl` changes nothing.
  /// Throws `Error` when that is missing or does not decode.
  Ref<ArrayList> LoadTileConfigData(std::string_view tileFileUrl, std::string_view tileTexFileUrl) const;

  /// Moves what is left of `input` to the end of `output`, in blocks of up to 2000 bytes.
  static void CopyStream(MemoryStream& input, MemoryStream& output);
  /// What is left of `input`, inflated as one zlib stream. Throws `Error` for one that is broken.
  static Ref<MemoryStream> deCompressStream(MemoryStream& input);

  /// Kept for the scripts.
  Ref<ArrayList> tileDataList = New<ArrayList>();
};

}  // namespace motte
