#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class Shatter;
}

namespace motte {

/// A prop that breaks: the shatter component on its object or under it fragments when told.
class ItemBreakable : public Component {
 public:
  /// Where the prop breaks from, in the shattered object's own space.
  static constexpr Vector3 kFractureCenter{0.5F, -0.5F, 0};

  /// Fragments the prop at once from `kFractureCenter`. Nothing when there is no active shatter component, as once
  /// the prop has broken.
  void Break();

 private:
  void OnFirstFrame() override;

  Handle<Shatter> _shatter;
};

}  // namespace motte
