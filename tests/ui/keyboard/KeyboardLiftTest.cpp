/*
 * Checks how far KeyboardTest lifts its content when an on-screen keyboard covers the focused
 * field. The fixture fakes the device classes, so a test sets the covered pixels, runs frames and
 * reads the offset back from the anchor. PlatformManager has to be initialised before a lift can
 * be expected, since the lift needs a screen height. The last test uses no fake device and only
 * shrinks the desktop display.
 */
#include "host/device/Device.h"
#include "host/render/Screen.h"
#include "platform/PlatformManager.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/cameras/CameraManager.h"
#include "ui/keyboard/KeyboardTest.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/panels/UIAnchor.h"
#include "ui/toolkit/text/UILabel.h"

namespace motte::test {
namespace {

/// A field whose label's bottom is 300 pixels up a screen of 1280, on a device whose keyboard the test controls.
struct KeyboardLift : Test {
  static constexpr int kHeight = 1280, kTextBox = 30;

  KeyboardLift() {
    CameraManager::instance().ui_camera = ui.camera;
    const Ref<DeviceObject> activity =
        Device::FindClass(Device::kPlayerClass)->Call<Ref<DeviceObject>>("currentActivity");
    activity->Call<Ref<DeviceObject>>("playerView")->Define("getWindowVisibleDisplayFrame", [this](DeviceObject& rect) {
      ++measurings;
      // The height is worked out at each call, so it follows `covered`. The text box and its
      // margin of 10 are left visible here: on a screen of 2340 with 1170 covered it is 1210,
      // which makes the keyboard alone 2340 - 1210 = 1130.
      rect.Define("height", [this] { return PlatformManager::instance().screenHeight() - covered + kTextBox + 10; });
    });
    Device::FindClass(Device::kAppClass)->Define("GetTextViewHeight", [] { return kTextBox; });
  }

  Handle<UIInput> AddField() const {
    const auto label = ui.Add<UILabel>({}, keyboard);
    const auto input = label->sceneObject().AddComponent<UIInput>();
    input->label = label;
    // Positions count from the middle of the screen, so the label's bottom is at 300 - 640 = -340,
    // and half its height leads from there to its centre.
    label->transform().SetLocalPosition({0, 300 - kHeight / 2.0F + label->height() / 2.0F, 0});
    return input;
  }
  /// The lift after the next measuring, with that much covered by the keyboard and its text box.
  float LiftAt(int pixels) {
    covered = pixels;
    RunFrames(10);
    return keyboard->anchor->pixelOffset.y;
  }

  // The order of these members matters: the keyboard is added to the scene, and the field is
  // placed under the keyboard.
  UIScene ui{590, kHeight};
  const Handle<KeyboardTest> keyboard = ui.Add<KeyboardTest>();
  const Handle<UIInput> field = AddField();
  int covered = 0, measurings = 0;
};

TEST_F(KeyboardLift, FollowsTheKeyboardWhileAWatchedFieldHasTheFocus) {
  PlatformManager::instance().Init();
  EXPECT_EQ(LiftAt(800), 0);
  // This field joins after the first frames have run, and its focus starts no measuring.
  UIInput::selection = AddField();
  EXPECT_EQ(LiftAt(800), 0);
  EXPECT_EQ(measurings, 0);

  UIInput::selection = field;
  // The lift is the covered part less 300, but not below 0. A fall of 30 from 800 to 770 leaves it
  // at 500, a further fall to 740 moves it to 440, and a rise of 10 is followed.
  for (const auto& [pixels, lift] : {std::pair{250, 0}, {800, 500}, {770, 500}, {740, 440}, {750, 450}}) {
    EXPECT_NEAR(LiftAt(pixels), lift, 0.01) << pixels;
  }
  // Each of the five steps runs ten frames, which hold one measuring.
  EXPECT_EQ(measurings, 5);
  RunFrames(2);
  EXPECT_NEAR(keyboard->transform().localPosition().y, 450, 1);

  UIInput::selection = {};
  EXPECT_EQ(LiftAt(800), 0);
}

TEST_F(KeyboardLift, AScriptFunctionGetsTheLiftInRenderPixelsInsteadOfTheAnchor) {
  Screen::SetResolution(1080, 2340);
  PlatformManager::instance().Init();
  // The device height stays at the 2340 of the Init call while the drawing is 1280 high, so 1170
  // covered pixels are half a screen, or 640 render pixels.
  Screen::SetResolution(590, kHeight);
  Script lua;
  lua.Set("keyboard", keyboard);
  lua.Run("keyboard:SetLuaF(function(...) lift, anchor = ... end)");
  UIInput::selection = field;
  EXPECT_EQ(LiftAt(1170), 0);
  EXPECT_FALSE(keyboard->anchor->enabled());
  EXPECT_NEAR(lua.Run("expect(anchor, keyboard.anchor) return lift").AsFloat(), 640 - 300, 0.01);

  // Without the text box the 40 pixels are not added back: 1170 covered count as 1130, and 1210
  // count as 1170, which gives the script 640 - 300 = 340 again. Once its function is cleared, the
  // anchor takes the lift.
  lua.Run("keyboard.CalTextHeight = false expect(keyboard:AndroidGetKeyboardHeight(), 1130) keyboard:ClearLuaF()");
  EXPECT_NEAR(LiftAt(1210), 340, 0.01);
}

TEST_F(KeyboardLift, NothingIsLiftedWithoutAScreenHeightOrADevice) {
  UIInput::selection = field;
  EXPECT_EQ(LiftAt(800), 0);
  PlatformManager::instance().Init();
  // Now there is a screen height but no device class to ask, which must give no lift and no log
  // entry.
  Device::SetClasses({});
  const LogCapture log;
  EXPECT_EQ(LiftAt(800), 0);
  EXPECT_EQ(log.text(), "");
}

TEST(DesktopKeyboard, AWindowThatShrinksIsNotTakenForOne) {
  PlatformManager::instance().Init();
  const auto keyboard = SceneObject::Create()->AddComponent<KeyboardTest>();
  keyboard->CalTextHeight = false;
  Screen::SetDisplaySize(Screen::displayWidth(), Screen::displayHeight() - 400);
  EXPECT_EQ(keyboard->AndroidGetKeyboardHeight(), 0);
}

}  // namespace
}  // namespace motte::test
