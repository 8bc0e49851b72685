/*
 * Registers the shader-motion enum and the two components of this folder, each member under its
 * own spelling as a string. A renamed member therefore needs its string considered separately,
 * since the two are not tied together.
 */
#include "host/core/Describe.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/motion/TestPlayControl.h"

namespace motte {

void DescribeSiegeMotion(Types& types) {
  types.Enum<ShaderPropertyType>("ShaderPropertyType",
                                 {{"Color", ShaderPropertyType::Color}, {"Float", ShaderPropertyType::Float}});

  using Control = ShaderMotionControl;
  // The two handler slots are write-only here. In C++, TestPlayControl and SiegeWallBehavior fill
  // them with their own methods in OnCreate.
  types.Class<Control, Component>("ShaderMotionControl")
      .Method("StartMotion", &Control::StartMotion)
      .Method("UpdateMotion", &Control::UpdateMotion)
      .Field("shaderMotionProtertys", &Control::shaderMotionProtertys, kScriptStored)
      .Field("shaderMotionProtertyTypes", &Control::shaderMotionProtertyTypes, kScriptStored)
      .Field("isUnscaleTime", &Control::isUnscaleTime, kScriptStored)
      .Field("onProtertyChange", &Control::onProtertyChange, kScript | kWriteOnly)
      .Field("onGetProtertyValue", &Control::onGetProtertyValue, kScript | kWriteOnly);

  // These fields are public in the class, which taking their addresses here requires.
  types.Class<TestPlayControl, Component>("TestPlayControl")
      .Field("test", &TestPlayControl::test, kScriptStored)
      .Field("isReceiveLight", &TestPlayControl::isReceiveLight, kScriptStored)
      .Field("_isMotionIn", &TestPlayControl::_isMotionIn, kScriptStored);
}

}  // namespace motte
