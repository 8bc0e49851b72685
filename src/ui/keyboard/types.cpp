#include "host/core/Describe.h"
#include "ui/keyboard/KeyboardTest.h"
#include "ui/toolkit/panels/UIAnchor.h"

namespace motte {

void DescribeUiKeyboard(Types& types) {
  types.Class<KeyboardTest, Component>("KeyboardTest")
      .Method("SetLuaF", &KeyboardTest::SetLuaF)
      .Method("ClearLuaF", &KeyboardTest::ClearLuaF)
      .Method("AndroidGetKeyboardHeight", &KeyboardTest::AndroidGetKeyboardHeight)
      .Method("IOSGetKeyboardHeight", &KeyboardTest::IOSGetKeyboardHeight)
      .Field("anchor", &KeyboardTest::anchor, kScript | kStored)
      .Field("inputAnchor", &KeyboardTest::inputAnchor, kScript | kStored)
      .Field("targetObject", &KeyboardTest::targetObject, kScript | kStored)
      .Field("CalTextHeight", &KeyboardTest::CalTextHeight, kScript | kStored);
}

}  // namespace motte
