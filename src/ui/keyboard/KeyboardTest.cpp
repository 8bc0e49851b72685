/*
 * Every tenth frame works out how far the keyboard covers the focused field, and moves the anchor
 * or tells the handler. `MeasureLift` compares the field's height on screen with `CoveredHeight`,
 * which scales the device's answer to render pixels, and `Apply` passes the result on. Without a
 * focus among its own fields the lift is 0.
 */
#include "ui/keyboard/KeyboardTest.h"

#include "host/device/Device.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "platform/PlatformManager.h"
#include "ui/cameras/CameraManager.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/panels/UIAnchor.h"
#include "ui/toolkit/text/UILabel.h"

namespace motte {
namespace {

constexpr int kFramesPerMeasuring = 10;
/// A lift that is lower by no more than this keeps the last one, so the UI does not twitch with the suggestion bar.
constexpr float kIgnoredDrop = 50;
constexpr int kTextBoxMargin = 10;

/// Of the bottom of the field's label.
float HeightOnScreen(const UIInput& field) {
  const Handle<Camera> camera = CameraManager::instance().ui_camera;
  const Vector3 corner = field.label ? field.label->worldCorners()[0] : field.transform().position();
  return camera ? camera->WorldToScreenPoint(corner).y : 0;
}

}  // namespace

void KeyboardTest::OnFirstFrame() {
  _fields = (targetObject ? *targetObject : sceneObject()).GetComponentsInChildren<UIInput>();
  anchor = sceneObject().GetOrAddComponent<UIAnchor>();
  anchor->runOnlyOnce = false;
  anchor->SetEnabled(false);
}

void KeyboardTest::OnFrame() {
  _framesSinceMeasuring = (_framesSinceMeasuring + 1) % kFramesPerMeasuring;
  if (_framesSinceMeasuring == 0 && anchor) Apply(MeasureLift());
}

float KeyboardTest::MeasureLift() {
  const Handle<UIInput> focus = UIInput::selection;
  if (!focus || std::ranges::count(_fields, focus) == 0) {
    _focusHeight.reset();
    return 0;
  }
  // Measured once while the focus lasts, since the lift itself moves the field: at 200 under a
  // cover of 500 it rises by 300, and measured again at 500 it would drop back.
  if (!_focusHeight) _focusHeight = HeightOnScreen(*focus);
  const float needed = std::max(0.0F, CoveredHeight() - *_focusHeight);
  // After a lift of 300, a need of 270 keeps 300 and a need of 240 gives 240, while a greater need
  // is taken at once.
  return _lastLift > needed && _lastLift - needed <= kIgnoredDrop ? _lastLift : needed;
}

// A keyboard of 600 on a device 1440 high covers 300 of a render height of 720.
float KeyboardTest::CoveredHeight() {
  const PlatformManager& platform = PlatformManager::instance();
  if (platform.loginType() != 0 || platform.screenHeight() == 0) return 0;
  return static_cast<float>(static_cast<double>(Screen::height()) * AndroidGetKeyboardHeight() /
                            platform.screenHeight());
}

void KeyboardTest::Apply(float lift) {
  if (_luaFunction) {
    _lastLift = lift;
    return _luaFunction(lift, anchor);
  }
  if (anchor->pixelOffset.y != lift) anchor->pixelOffset.y = _lastLift = lift;
  anchor->SetEnabled(true);
}

int KeyboardTest::AndroidGetKeyboardHeight() {
  // Both objects are kept once found; while either is missing, each call looks again.
  if (!_view || !_rectangle) {
    const Ref<DeviceObject> none;
    _view = CallOr(none, CallOr(none, Device::FindClass(Device::kPlayerClass), "currentActivity"), "playerView");
    _rectangle = CallOr(none, Device::FindClass(Device::kRectClass), "new");
    if (!_view || !_rectangle) return 0;
  }
  _view->Call("getWindowVisibleDisplayFrame", _rectangle);
  const int visibleHeight = _rectangle->Call<int>("height");

  const Ref<DeviceObject> app = Device::FindClass(Device::kAppClass);
  const int textBoxHeight = CallOr(0, app, "GetTextViewHeight") + kTextBoxMargin;
  // The system bar may have come back with the keyboard.
  CallIfPresent(app, "hideBottomUIMenu");
  // A screen of 1920 with 1200 visible gives 720, plus the text box and its margin if they count.
  return PlatformManager::instance().screenHeight() - visibleHeight + (CalTextHeight ? textBoxHeight : 0);
}

}  // namespace motte
