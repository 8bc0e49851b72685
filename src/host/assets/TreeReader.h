#pragma once

#include "host/assets/AssetKind.h"

/// Builds the dormant trees of templates and scenes. A failure throws `Error` and leaves no object behind.
namespace motte::inline host::TreeReader {

/// Gives the root.
Values ReadTemplate(const Decoding& decoding);
/// Gives the roots, and then the `SceneSettings` if the file has any.
Values ReadScene(const Decoding& decoding);

}  // namespace motte::inline host::TreeReader
