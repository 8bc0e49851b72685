/*
 * Ties renderers to the levels of a group and picks a level for a camera. `SetLODs` writes the
 * group and a mask of levels into each live renderer, and `Release` takes that back before the
 * levels are replaced or the group is destroyed. `LevelFor` compares the share from
 * `ScreenHeightIn` with the levels' heights.
 */
#include "host/render/LODGroup.h"

#include <fmt/format.h>

#include <cmath>

#include "host/core/Error.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

void LODGroup::SetLODs(std::vector<LOD> lods) {
  // Both checks come before `Release`, so that a refused list leaves the old levels in force.
  if (std::ssize(lods) > kMaxLevels) throw Error(fmt::format("A LODGroup has at most {} levels", kMaxLevels));
  for (size_t level = 1; level < lods.size(); ++level) {
    if (lods[level].screenRelativeTransitionHeight > lods[level - 1].screenRelativeTransitionHeight) {
      throw Error(fmt::format("The heights of a LODGroup's levels must fall, but level {} rises", level));
    }
  }
  Release();
  _lods = std::move(lods);
  for (size_t level = 0; level < _lods.size(); ++level) {
    for (const Handle<Renderer>& renderer : _lods[level].renderers) {
      if (!renderer) continue;
      // A renderer coming from another group must drop that group's bits first. One listed in
      // levels 0 and 2 here ends with the mask 0b101.
      if (renderer->_lodGroup.get() != this) renderer->_lodLevels = 0;
      renderer->_lodGroup = this;
      renderer->_lodLevels |= 1U << level;
    }
  }
}

void LODGroup::Release() {
  for (const LOD& lod : _lods) {
    for (const Handle<Renderer>& renderer : lod.renderers) {
      // A renderer that another group has taken over since keeps its new ties.
      if (renderer && renderer->_lodGroup.get() == this) {
        renderer->_lodGroup = {};
        renderer->_lodLevels = 0;
      }
    }
  }
}

void LODGroup::OnDestroy() { Release(); }

void LODGroup::RecalculateBounds() {
  std::optional<Bounds> all;
  for (const LOD& lod : _lods) {
    for (const Handle<Renderer>& renderer : lod.renderers) {
      if (!renderer) continue;
      const Bounds bounds = renderer->bounds();
      if (!all) {
        all = bounds;
        continue;
      }
      all->Encapsulate(bounds.min());
      all->Encapsulate(bounds.max());
    }
  }
  if (!all) return;
  const Vector3 scale = transform().worldScale();
  const float largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  localReferencePoint = transform().InverseTransformPoint(all->center);
  const float largestSide = std::max({all->size.x, all->size.y, all->size.z});
  // `ScreenHeightIn` multiplies by the same scale again: a side of 6 at scale 2 is stored as 3.
  size = largestScale > 0 ? largestSide / largestScale : 0;
}

float LODGroup::ScreenHeightIn(const Camera& camera) const {
  const Vector3 scale = transform().worldScale();
  const float worldSize = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  if (camera.orthographic) return camera.orthographicSize > 0 ? worldSize / (2 * camera.orthographicSize) : 1;
  const float distance = Distance(camera.transform().position(), transform().TransformPoint(localReferencePoint));
  // At distance 10 with a field of view of 60 degrees the view is about 11.5 high, so a world size
  // of 2 fills about 0.17.
  const float viewHeight = 2 * distance * std::tan(camera.fieldOfView * kRadiansPerDegree / 2);
  return viewHeight > 0 ? worldSize / viewHeight : 1;
}

int LODGroup::LevelFor(const Camera& camera) const {
  const float height = ScreenHeightIn(camera);
  // With heights 0.6, 0.3 and 0.1, a share of 0.4 picks level 1 and 0.05 picks none.
  for (size_t level = 0; level < _lods.size(); ++level) {
    if (height >= _lods[level].screenRelativeTransitionHeight) return static_cast<int>(level);
  }
  return -1;
}

}  // namespace motte::inline host
