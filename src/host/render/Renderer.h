#pragma once

#include "host/core/Signal.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

namespace motte::inline host {

class LODGroup;

/// Base of what cameras draw. Opaque materials come before the others; within each group the order is by
/// `sortingOrder`, render queue, distance, and at last the order in which the renderers were enabled.
class Renderer : public Component {
 public:
  using Materials = std::vector<Ref<Material>>;

  /// One for each part of the mesh; further ones draw the last part again.
  const Materials& sharedMaterials() const { return _materials; }
  void SetSharedMaterials(Materials materials) { _materials = std::move(materials); }
  Ref<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterial(Ref<Material> material);

  /// Replaces each material that is not yet this renderer's own by a copy, and gives them. The copies go with it.
  const Materials& materials();
  Ref<Material> material() { return materials().empty() ? nullptr : _materials.front(); }

  /// Put over the values of all its materials.
  ShaderValues& propertyBlock() { return _block; }
  /// Copies the block; none clears it.
  void SetPropertyBlock(const PropertyBlock* block);

  /// Whether a camera saw it in the last frame, drawn or not. Its object's components hear of each change through
  /// `OnBecameVisible` and `OnBecameInvisible`.
  bool isVisible() const { return _isVisible; }
  /// In the world.
  Bounds bounds();
  /// In its object's space: those that were set, else its mesh's. What an animation moves beyond its mesh sets its own,
  /// so that cameras cull and sort it by where it can reach.
  Bounds localBounds();
  void SetLocalBounds(Bounds bounds);
  /// Goes back to the mesh's.
  void ResetLocalBounds();
  bool hasLocalBounds() const { return _localBounds.has_value(); }

  int sortingOrder = 0;
  /// Which of `SceneLightmaps` lights it, or -1 for none; an index that names no map counts as -1. A light-mapped
  /// renderer's shaders get the map as "_Lightmap", with LIGHTMAP defined, and read it at their second texture
  /// coordinates times the xy of `lightmapScaleOffset` plus its zw, which they get as "_LightmapST".
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
  /// Used in place of its materials' queues, so that they can stay shared.
  std::optional<int> renderQueue;
  /// Raised for each camera that sees it, before that camera draws anything, also in frames that are not drawn. A
  /// renderer without a mesh is seen by every camera of its layer.
  Signal<Camera&> aboutToRender;

  /// Whether a `LODGroup` shows the camera a level that this renderer is not part of.
  bool IsHiddenByLevelFor(const Camera& camera) const;

 protected:
  /// Null when there is nothing to draw.
  virtual Mesh* shownMesh() = 0;
  /// Lets a subclass bring `propertyBlock` up to date.
  virtual void PrepareToDraw() {}
  /// Whether the painter may draw its mesh merged with those of others, in world space. No for what its shader needs
  /// in its own object's space.
  virtual bool mayMerge() const { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class FramePainter;
  friend class BatchedDraws;
  friend class LODGroup;

  /// `bounds` of the mesh that it shows, for one who has asked for that already.
  Bounds BoundsOf(const Mesh* shown);
  /// Runs the object's hook for `isVisible`, unless the components heard of it already.
  void TellVisibility();
  /// Its object's transform, read in one step while it is enabled, instead of through its object.
  const Transform& place() const { return _transform ? *_transform : transform(); }

  Materials _materials;
  std::vector<Handle<Material>> _ownCopies;
  ShaderValues _block;
  /// The group whose levels it is in, and which of them, one bit a level.
  Handle<LODGroup> _lodGroup;
  uint32_t _lodLevels = 0;
  /// The last `bounds`, and the versions of the pose and the mesh that they were found for.
  Bounds _bounds;
  uint64_t _boundsPose = 0, _boundsMeshVersion = 0, _boundsSetVersion = 0;
  std::optional<Bounds> _localBounds;
  /// Moves on whenever `_localBounds` is set or reset.
  uint64_t _localBoundsVersion = 1;
  /// Its place in the painter's list while it is enabled.
  size_t _place = 0;
  /// Its object's, from the time it was first enabled; an object keeps its transform.
  Transform* _transform = nullptr;
  bool _isVisible = false;
  bool _wasSeen = false;
  bool _toldVisible = false;
};

}  // namespace motte::inline host
