#pragma once

#include "host/assets/AssetKind.h"

namespace motte::inline host::ModelReader {

/// Gives the meshes of a glTF file, binary or with its buffers embedded. Each primitive becomes a part.
Values ReadMeshes(const Decoding& decoding);
/// Gives a template whose objects mirror the file's scene nodes by name, with their local poses, and then its meshes
/// and its clips. Nodes with a mesh get a renderer, a skinned one when they have a skin; the root gets an `Animation`
/// with the clips when there are any. The import settings may rename clips, set their wrap modes and add events.
Values ReadModel(const Decoding& decoding);

}  // namespace motte::inline host::ModelReader
