/*
 * Registers the keyboard lifter for the scripts, under names fixed by these strings and not by the
 * C++ members.
 */
#include "host/core/Describe.h"
#include "ui/keyboard/KeyboardTest.h"
#include "ui/toolkit/panels/UIAnchor.h"

namespace motte {

void DescribeUiKeyboard(Types& types) {
  // The frame callbacks and the measured state are private and left out; scripts steer the lift
  // through the handler and the fields.
  types.Class<KeyboardTest, Component>("KeyboardTest")
      .Method("SetLuaF", &KeyboardTest::SetLuaF)
      .Method("ClearLuaF", &KeyboardTest::ClearLuaF)
      .Method("AndroidGetKeyboardHeight", &KeyboardTest::AndroidGetKeyboardHeight)
      .Method("IOSGetKeyboardHeight", &KeyboardTest::IOSGetKeyboardHeight)
      .Field("anchor", &KeyboardTest::anchor, kScriptStored)
      .Field("inputAnchor", &KeyboardTest::inputAnchor, kScriptStored)
      .Field("targetObject", &KeyboardTest::targetObject, kScriptStored)
      .Field("CalTextHeight", &KeyboardTest::CalTextHeight, kScriptStored);
}

}  // namespace motte
