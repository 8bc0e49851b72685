/*
 * Gives a holder a mesh of its own when it is first edited, by comparing the shared mesh with a
 * remembered handle.
 */
#include "host/render/MeshHolder.h"

namespace motte::inline host {

const Ref<Mesh>& MeshHolder::mesh() {
  if (sharedMesh && sharedMesh.get() == _ownMesh.get()) return sharedMesh;
  SetMesh(sharedMesh ? sharedMesh->Copy() : New<Mesh>());
  return sharedMesh;
}

void MeshHolder::SetMesh(Ref<Mesh> mesh) {
  _ownMesh = mesh;
  sharedMesh = std::move(mesh);
}

void MeshHolder::OnDestroy() { sharedMesh = nullptr; }

}  // namespace motte::inline host
