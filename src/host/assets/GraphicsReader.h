#pragma once

#include "host/assets/AssetKind.h"

namespace motte::inline host::GraphicsReader {

/// Gives the texture, and then the sprites that its import settings cut from it; without any, one of the whole image.
Values ReadImage(const Decoding& decoding);
Values ReadMaterial(const Decoding& decoding);

}  // namespace motte::inline host::GraphicsReader
