#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Whenever it is enabled, it switches its object and all below it off for a while.
class Delay : public Component {
 public:
  /// Switches them all on, also those that were off before.
  void DelayFunc();

  /// In scaled seconds.
  float delayTime = 1;

 protected:
  void OnEnable() override;

 private:
  void SetTreeActive(bool active) const;

  /// Its own `DelayFunc` is what enables it.
  bool _isShowing = false;
};

}  // namespace motte
