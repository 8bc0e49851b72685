#pragma once

#include "host/scene/Component.h"

namespace motte {

/// The placeholder on a sprite that waits for its atlas. Its child "sign", a widget, appears when the wait grows long.
/// One that `WebUIAtlasManager` has not made itself, such as the copy in a copied window, is destroyed in the late
/// step.
class WebLoadingUI : public Component {
 public:
  // The values of `state`.
  static constexpr int kNew = -1, kInUse = 1, kFinished = 2;

  /// Starts the wait afresh, with the sign hidden.
  void DoShow();
  /// Shows the sign if it is due, and otherwise hides it.
  void CheckShow() const;
  void Hide() const { SetSignShown(false); }

  /// Of the sign, at creation.
  int uiWidth() const { return _uiWidth; }
  int state() const { return _state; }
  void SetState(int state) { _state = state; }

  /// When the wait began, in milliseconds of the server clock.
  double startTime = 0;
  /// Whether the sign may be shown at all.
  bool Open = true;
  /// Milliseconds of waiting before it is.
  double lessTime = 500;

 protected:
  void OnCreate() override;

 private:
  void SetSignShown(bool shown) const;

  Handle<Transform> _ui;
  int _uiWidth = 0;
  int _state = kNew;
};

}  // namespace motte
