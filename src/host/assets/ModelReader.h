#pragma once

#include "host/assets/AssetKind.h"

namespace motte::inline host::ModelReader {

/// Gives the meshes of a glTF file, binary or with its buffers embedded. Each primitive becomes a part.
Values ReadMeshes(const Decoding& decoding);

}  // namespace motte::inline host::ModelReader
