/*
 * Keeps what cameras need of a renderer: its materials, its box in the world, and whether it is in
 * view. The box is computed again only after the pose, the mesh or the set bounds have changed,
 * which three version numbers tell. Enabling enters the renderer in the painter's list, disabling
 * takes it out and then reports a change of visibility, and destroying drops the materials, the
 * block and the listeners.
 */
#include "host/render/Renderer.h"

#include "host/core/Lanes.h"
#include "host/core/Log.h"
#include "host/render/FramePainter.h"
#include "host/render/LODGroup.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// The box that holds `local` once `model` has moved, turned and scaled it. A column of the matrix at a time, which
/// computes what the matrix's rows would, in the same order.
Bounds Transformed(const Bounds& local, const Matrix4& model) {
  const Lanes x = LoadLanes(model.m), y = LoadLanes(model.m + 4), z = LoadLanes(model.m + 8);
  const Vector3 c = local.center, s = local.size;
  const Lanes center = x * c.x + y * c.y + z * c.z + LoadLanes(model.m + 12);
  // Absolute values keep the size positive when the matrix turns or mirrors: a box of 2x1 turned
  // by 90 degrees about z becomes 1x2.
  const Lanes size = Abs(x * s.x) + Abs(y * s.y) + Abs(z * s.z);
  return {{center[0], center[1], center[2]}, {size[0], size[1], size[2]}};
}

}  // namespace

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (_materials.empty()) _materials.emplace_back();
  _materials.front() = std::move(material);
}

const Renderer::Materials& Renderer::materials() {
  // Drops the handles whose copies are gone, so that the list does not grow with each replaced
  // material.
  std::erase_if(_ownCopies, [](const Handle<Material>& copy) { return !copy; });
  for (Ref<Material>& material : _materials) {
    // A copy made earlier is kept, while a material set since then is copied. Two slots that share
    // a material get a copy each.
    if (!material || std::ranges::count(_ownCopies, material.get(), &Handle<Material>::get) > 0) continue;
    material = material->Copy();
    _ownCopies.emplace_back(material);
  }
  return _materials;
}

void Renderer::SetPropertyBlock(const PropertyBlock* block) {
  _block.Clear();
  if (block) _block.Merge(*block);
}

bool Renderer::IsHiddenByLevelFor(const Camera& camera) const {
  if (!_lodGroup || !_lodGroup->isActiveAndEnabled()) return false;
  const int level = _lodGroup->LevelFor(camera);
  // A level below 0 hides the renderer whatever its bits. With `_lodLevels` at binary 101 it shows
  // at levels 0 and 2 and is hidden at 1.
  return level < 0 || (_lodLevels >> level & 1) == 0;
}

Bounds Renderer::localBounds() {
  if (_localBounds) return *_localBounds;
  const Mesh* mesh = shownMesh();
  return mesh ? mesh->bounds() : Bounds{};
}

void Renderer::SetLocalBounds(Bounds bounds) {
  _localBounds = bounds;
  ++_localBoundsVersion;
}

void Renderer::ResetLocalBounds() {
  _localBounds.reset();
  ++_localBoundsVersion;
}

Bounds Renderer::bounds() { return BoundsOf(shownMesh()); }

Bounds Renderer::BoundsOf(const Mesh* mesh) {
  const Transform& place = this->place();
  // Most renderers stand still from frame to frame, and their meshes stay as they were.
  const uint64_t pose = place.poseVersion(), version = mesh ? mesh->version() : 0;
  // `_boundsSetVersion` starts at 0 and `_localBoundsVersion` at 1, so the first call never takes
  // the empty box for a result.
  if (pose == _boundsPose && version == _boundsMeshVersion && _localBoundsVersion == _boundsSetVersion) return _bounds;
  _boundsPose = pose;
  _boundsMeshVersion = version;
  _boundsSetVersion = _localBoundsVersion;
  const Matrix4& model = place.localToWorld();
  return _bounds = Transformed(_localBounds ? *_localBounds : mesh ? mesh->bounds() : Bounds{}, model);
}

void Renderer::TellVisibility() {
  if (std::exchange(_toldVisible, _isVisible) == _isVisible) return;
  const auto hook = _isVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible;
  for (const Handle<Component>& component : sceneObject().components()) {
    // Components that are not yet created, or are dying, are passed over.
    if (component && component->_created && !component->_dying) LogFailureOf([&] { (component.get()->*hook)(); });
  }
}

void Renderer::OnEnable() {
  _transform = &transform();
  FramePainter::instance().Add(*this);
}

void Renderer::OnDisable() {
  FramePainter::instance().Remove(*this);
  TellVisibility();
}

void Renderer::OnDestroy() {
  _transform = nullptr;
  _materials.clear();
  _block.Clear();
  aboutToRender.Clear();
}

}  // namespace motte::inline host
