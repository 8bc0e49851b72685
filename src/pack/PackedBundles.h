#pragma once

#include "pack/ContentCheck.h"
#include "resources/versions/Serialization.h"

namespace motte {

struct PackedBundle {
  GameVersionABVO row;
  Bytes bytes;
};

/// Moves the bundled files into their bundles. These are sorted by path, and the manifest's comes last. Throws `Error`
/// for two files with one asset name in a bundle.
std::vector<PackedBundle> MakeBundles(GameSources& sources, const FileReferences& references, const GameConfig& config,
                                      const PackWork& work);

/// The size for a row of a version list. Throws `Error` for one that the list cannot hold.
int ListedSize(std::string_view path, std::string_view bytes);

}  // namespace motte
