#pragma once

#include "host/core/Callback.h"
#include "host/scene/SceneObject.h"

namespace motte {

class UIScrollView;

/// Sits on the parent of a scroll view's items, and after each drag brings the nearest of them to the view's centre.
class UIScrollCenter : public Component {
 public:
  void Recenter();
  void CenterOn(Transform& item);
  Handle<SceneObject> centeredObject() const { return _centered; }

  float springStrength = 8;
  /// A drag of more pixels than this moves on by one item even when the centred one is still the nearest. 0 is off.
  float nextPageThreshold = 0;
  /// When another item is chosen.
  Callback<void(Handle<SceneObject>)> onCenter;
  /// When the item has arrived.
  Action onFinished;

 protected:
  void OnFirstFrame() override;

 private:
  Handle<UIScrollView> view() const;
  /// The move of the content that centres the item.
  Vector3 OffsetOf(const Transform& item) const;

  Handle<SceneObject> _centered;
};

}  // namespace motte
