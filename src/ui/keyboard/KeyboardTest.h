#pragma once

#include <optional>

#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class DeviceObject;
}

namespace motte {

class UIAnchor;
class UIInput;

/// Lifts its part of the UI clear of the soft keyboard while one of its text fields has the focus. It watches the
/// fields that are active on its first frame, and measures every tenth frame.
class KeyboardTest : public Component {
 public:
  /// The lift is in pixels of the render resolution.
  using LiftHandler = Callback<void(float lift, Handle<UIAnchor> anchor)>;

  /// The function then gets the lift of every measuring, and the anchor is left alone.
  void SetLuaF(LiftHandler fun) { _luaFunction = std::move(fun); }
  void ClearLuaF() { _luaFunction = nullptr; }
  /// In pixels of the device; 0 when the device has no view to ask.
  int AndroidGetKeyboardHeight();
  float IOSGetKeyboardHeight() const { return 0; }

  /// What is lifted: the anchor of its own object, which is added if there is none.
  Handle<UIAnchor> anchor;
  /// For the scripts; it is not used here.
  Handle<UIAnchor> inputAnchor;
  /// Where the fields are looked for, if not under its own object.
  Handle<SceneObject> targetObject;
  /// Whether the device's text box above the keyboard counts as a part of it.
  bool CalTextHeight = true;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override { ClearLuaF(); }

  float MeasureLift();
  /// In pixels of the render resolution.
  float CoveredHeight();
  void Apply(float lift);

  std::vector<Handle<UIInput>> _fields;
  LiftHandler _luaFunction;
  int _framesSinceMeasuring = 0;
  float _lastLift = 0;
  /// How high on the screen the field was before it was lifted. Set while there is a focus.
  std::optional<float> _focusHeight;
  Ref<DeviceObject> _view, _rectangle;
};

}  // namespace motte
