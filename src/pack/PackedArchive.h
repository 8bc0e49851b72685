#pragma once

#include <span>

#include "pack/PackOutput.h"
#include "pack/PackedBundles.h"

namespace motte {

/// Writes the parts of the archive that a first start installs, and gives the text of their table, "PackageFileInfo".
/// No part is empty, so there may be fewer than `partCount`; without one, the size decides.
std::string WriteArchive(std::span<const PackedBundle* const> bundles, std::optional<int> partCount,
                         const PackOutput& output, const PackWork& work);

}  // namespace motte
