#pragma once

#include "host/scene/SceneObject.h"

namespace motte {

/// Switches its object off once it has been enabled for a while. Despite its name it destroys nothing.
class DestroyGO : public Component {
 public:
  void EnableTime() const { sceneObject().SetActive(false); }

  /// In scaled seconds; 0 means never.
  float enTime = 0;

 protected:
  void OnEnable() override {
    if (enTime > 0) Invoke("EnableTime", enTime);
  }
  void OnDisable() override { CancelInvoke("EnableTime"); }
};

}  // namespace motte
