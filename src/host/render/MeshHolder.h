#pragma once

#include "host/render/Mesh.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Holds the mesh that the `MeshRenderer` of its object draws. The copies of a template share its mesh, and one that
/// edits it through `mesh` edits a copy of its own, as a renderer does with its materials.
class MeshHolder final : public Component {
 public:
  /// An edit shows in every holder that shares it.
  Ref<Mesh> sharedMesh;

  /// The holder's own mesh, to edit: on the first call a copy of the shared one, or a new empty mesh if there is none,
  /// which then becomes the shared one. Another shared mesh is copied again.
  const Ref<Mesh>& mesh();
  /// Gives the holder a mesh of its own, which `mesh()` then edits in place.
  void SetMesh(Ref<Mesh> mesh);

 private:
  void OnDestroy() override;

  Handle<Mesh> _ownMesh;
};

}  // namespace motte::inline host
