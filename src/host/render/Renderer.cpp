#include "host/render/Renderer.h"

#include "host/core/Log.h"
#include "host/render/FramePainter.h"
#include "host/render/LODGroup.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (_materials.empty()) _materials.emplace_back();
  _materials.front() = std::move(material);
}

const Renderer::Materials& Renderer::materials() {
  std::erase_if(_ownCopies, [](const Handle<Material>& copy) { return !copy; });
  for (Ref<Material>& material : _materials) {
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

Bounds Renderer::bounds() {
  const Mesh* mesh = shownMesh();
  const Transform& place = this->place();
  // Most renderers stand still from frame to frame, and their meshes stay as they were.
  const uint64_t pose = place.poseVersion(), version = mesh ? mesh->version() : 0;
  if (pose == _boundsPose && version == _boundsMeshVersion && _localBoundsVersion == _boundsSetVersion) return _bounds;
  _boundsPose = pose;
  _boundsMeshVersion = version;
  _boundsSetVersion = _localBoundsVersion;
  const Bounds local = _localBounds ? *_localBounds : mesh ? mesh->bounds() : Bounds{};
  const Matrix4& model = place.localToWorld();
  const auto sizeAlong = [&](int axis) {
    return std::abs(model.m[axis] * local.size.x) + std::abs(model.m[4 + axis] * local.size.y) +
           std::abs(model.m[8 + axis] * local.size.z);
  };
  return _bounds = {model.TransformPoint(local.center), {sizeAlong(0), sizeAlong(1), sizeAlong(2)}};
}

void Renderer::TellVisibility() {
  if (std::exchange(_toldVisible, _isVisible) == _isVisible) return;
  const auto hook = _isVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible;
  for (const Handle<Component>& component : sceneObject().components()) {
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
