#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace motte::inline host {

class Camera;
class Renderer;

/// One level of a `LODGroup`: the renderers that draw it.
struct LOD {
  /// The share of the view's height, from 0 to 1, that the group must fill on the screen for this level to show.
  float screenRelativeTransitionHeight = 0;
  std::vector<Handle<Renderer>> renderers;
};

/// Shows each camera one level of its renderers, picked afresh in every frame, drawn or not, by the share of the
/// camera's view height that the group fills: its `size`, scaled with it, at the distance of its reference point. The
/// first level whose height that share reaches shows, and none once it is below the last level's. A renderer of no
/// level, and every renderer while the group is disabled, is drawn as if there were no group.
class LODGroup final : public Component {
 public:
  /// At most this many levels.
  static constexpr int kMaxLevels = 8;

  const std::vector<LOD>& GetLODs() const { return _lods; }
  /// Throws `Error` for more than `kMaxLevels` levels or for heights that rise from one level to the next. Renderers
  /// that the levels leave out are drawn as before.
  void SetLODs(std::vector<LOD> lods);
  int lodCount() const { return static_cast<int>(_lods.size()); }
  /// Makes the reference point and size those of the bounds of all the levels' renderers.
  void RecalculateBounds();

  /// The level that the camera sees, or -1 for none.
  int LevelFor(const Camera& camera) const;
  /// The share of the camera's view, by height, that the group fills.
  float ScreenHeightIn(const Camera& camera) const;

  /// In the group's own space: where its distance to a camera is measured from.
  Vector3 localReferencePoint;
  /// In the group's own units: the largest side of its bounds.
  float size = 1;

 private:
  void OnDestroy() override;
  /// Lets go of the renderers of its levels that it still holds.
  void Release();

  std::vector<LOD> _lods;
};

}  // namespace motte::inline host
