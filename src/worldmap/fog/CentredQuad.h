#pragma once

namespace motte::inline host {
class Mesh;
}  // namespace motte::inline host

namespace motte {

/// Gives the mesh one rectangle of that size centred on the origin in the xy plane, facing -z, with the whole texture
/// on it. Its vertices are top-left, bottom-left, top-right and bottom-right.
void SetCentredQuad(Mesh& mesh, float width, float height);

}  // namespace motte
