#pragma once

#include "app/threading/ThreadMonoBehavior.h"

namespace motte::inline host {
class MeshHolder;
}  // namespace motte::inline host

namespace motte {

/// One square of fog, a unit wide and centred on its object, in a grey that the scripts set; it can remove itself
/// after a while. Main thread only.
class FogElementSetting : public ThreadMonoBehavior {
 public:
  /// Counts the delay down by the scaled frame time and destroys the object once it has run out; shows a new grey.
  void CustomUpdate() override;

  /// Seconds until the element removes itself; 0 or less keeps it. Setting it starts the countdown again.
  float delayTime() const { return _delayTime; }
  void SetDelayTime(float seconds);

  /// The grey, from 0 (black) to 1 (white). A change shows from the next frame on.
  float mValue = 0;
  /// Seconds left of `delayTime`.
  float currDelay = 0;
  /// The grey of the mesh; -1 before the first frame.
  float prevValue = -1;
  /// The local z when the element was made.
  float initZPos = 0;

 protected:
  void OnCreate() override;

 private:
  /// In the mesh of the object's `MeshHolder`, made when it has none; nothing without a holder.
  void BuildMesh();

  float _delayTime = 0;
  Handle<MeshHolder> _meshHolder;
};

}  // namespace motte
