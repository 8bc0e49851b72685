#pragma once

#include <vector>

#include "host/render/Renderer.h"

namespace motte::inline host {

/// Draws `sharedMesh` bent by its bones, on the CPU. The mesh's `boneWeights` give each vertex up to four bones by
/// index into `bones`, and its `bindposes` the bones' world-to-bone matrices in the pose that the mesh was made in (in
/// the mesh's own space). The skinned pose is computed once a frame, when it is drawn or baked, and again only when a
/// bone or the renderer has moved.
class SkinnedMeshRenderer final : public Renderer {
 public:
  SkinnedMeshRenderer();
  ~SkinnedMeshRenderer() override;

  Ref<Mesh> sharedMesh;
  /// One for each bind pose. A bone that is gone keeps its bind pose.
  std::vector<Handle<Transform>> bones;
  /// The top of the skeleton, as the model names it, for scripts to find the bones by. The bounds are those of the
  /// skinned pose itself.
  Handle<Transform> rootBone;

  /// Writes the current skinned pose into `mesh`, in the renderer's own space: vertices, normals, tangents, and the
  /// other arrays and parts copied from `sharedMesh`. The mesh may then be drawn by a `MeshRenderer`.
  void BakeMesh(Mesh& mesh);

  /// Makes this renderer draw the parts as one: several skinned renderers that share a skeleton. Its mesh becomes a
  /// new one of their meshes' vertices and arrays in their own spaces, each part's bone indices moved past the bones of
  /// the parts before it; its bones and bind poses are the parts' in turn, and its root bone the first part's. Merged,
  /// all triangles form one part under the first part's first material; otherwise each part of each mesh stays a part
  /// with its own material. Dead or meshless parts are left out; with none left the renderer draws nothing.
  void Combine(const std::vector<Handle<SkinnedMeshRenderer>>& parts, bool mergeSubMeshes = true);

 private:
  Mesh* shownMesh() override;

  /// Brings `_skinned` up to date; false when there is nothing to draw.
  bool Skin();

  Ref<Mesh> _skinned;
  /// What `_skinned` was copied from; only compared.
  const Mesh* _source = nullptr;
  std::vector<Matrix4> _palette;
  std::vector<Vector3> _normals;
  std::vector<Vector4> _tangents;
  uint64_t _poseSeen = 0;
};

}  // namespace motte::inline host
