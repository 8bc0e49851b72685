#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Gives its object's mesh renderer, or else its skinned mesh renderer, the sorting order `order` when it first runs.
class SetSortingLayer : public Component {
 public:
  int order = 0;

 protected:
  void OnFirstFrame() override;
};

/// Gives every mesh renderer and skinned mesh renderer of its object and its active descendants the sorting order
/// `order` when it first runs.
class SetSortingLayerForChildrens : public Component {
 public:
  int order = 0;

 protected:
  void OnFirstFrame() override;
};

}  // namespace motte
