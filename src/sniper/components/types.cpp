/*
 * Registers the sniper components, constants, flags and JSON converters with the type system,
 * under names that scripts use. Most entries bind a C++ member directly; lambdas stand in where a
 * pointer parameter or a replaceable reference needs adapting. Base types are named beside the
 * classes that derive from them.
 */
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "host/script/LuaTable.h"
#include "sniper/components/ActionQueue.h"
#include "sniper/components/AlwaysRender.h"
#include "sniper/components/BitOperator.h"
#include "sniper/components/CameraClearToBlack.h"
#include "sniper/components/CameraShake.h"
#include "sniper/components/EventManagerUtil.h"
#include "sniper/components/GameConstant.h"
#include "sniper/components/GlobalVariable.h"
#include "sniper/components/JsonUtil.h"
#include "sniper/components/TagMono.h"

namespace motte {

void DescribeSniperComponents(Types& types) {
  // Each value is listed by hand, so a value added to the enum needs an entry here as well.
  types.Enum<DayOrNightType>(
      "Vantrel_Core.DayOrNightType",
      {{"DAY", DayOrNightType::DAY}, {"DUSK", DayOrNightType::DUSK}, {"NIGHT", DayOrNightType::NIGHT}});
  // Bound by address to the static variables, so these entries refer to the same flags that the
  // C++ code uses.
  types.Class<GlobalVariable>("Vantrel_Core.GlobalVariable")
      .StaticField("SceneMode", &GlobalVariable::SceneMode)
      .StaticField("CityTimeType", &GlobalVariable::CityTimeType)
      .StaticField("InGame", &GlobalVariable::InGame)
      .StaticField("IsAndroid", &GlobalVariable::IsAndroid)
      .StaticField("IsEditor", &GlobalVariable::IsEditor);

  // The constants are passed as values, while the properties are bound to functions, which look
  // their settings up when called.
  types.Class<GameConstant>("Vantrel_Core.GameConstant")
      .Constant("VERSION_CODE", GameConstant::VERSION_CODE)
      .Constant("BUILD_DATE", GameConstant::BUILD_DATE)
      .Constant("CUR_VERSION_NAME", GameConstant::CUR_VERSION_NAME)
      .Constant("CUR_RES_VERSION_NAME", GameConstant::CUR_RES_VERSION_NAME)
      .Constant("DEV_RES_VERSION_NAME", GameConstant::DEV_RES_VERSION_NAME)
      .Constant("DESIGN_WIDTH", GameConstant::DESIGN_WIDTH)
      .Constant("DESIGN_HEIGHT", GameConstant::DESIGN_HEIGHT)
      .Constant("SOUND_PLAYER", GameConstant::SOUND_PLAYER)
      .StaticProperty("CURVERSION", &GameConstant::CURVERSION)
      .StaticProperty("REMOTELOADPATH", &GameConstant::REMOTELOADPATH)
      .StaticProperty("RUNTIMELOADPATH", &GameConstant::RUNTIMELOADPATH)
      .StaticProperty("ZIPPWD", &GameConstant::ZIPPWD)
      .StaticProperty("ENCRYPTKEY", &GameConstant::ENCRYPTKEY);

  types.Class<BitOperator>("Vantrel_Core.BitOperator")
      .StaticMethod("And", &BitOperator::And)
      .StaticMethod("Or", &BitOperator::Or)
      .StaticMethod("Not", &BitOperator::Not)
      .StaticMethod("Xor", &BitOperator::Xor);

  // Exposed as CameraClear, not under its C++ name, and with no members: enabling and disabling
  // the component is all the control there is.
  types.Class<CameraClearToBlack, Component>("Vantrel_Core.CameraClear");
  // mainCamera is left out, as OnCreate finds it on the component's own object.
  types.Class<CameraShake, Component>("Vantrel_Core.CameraShake")
      .Method("Shake", &CameraShake::Shake)
      .Method("Stop", &CameraShake::Stop)
      .Field("isShakeCamera", &CameraShake::isShakeCamera, kStored)
      .Field("shakeLevel", &CameraShake::shakeLevel, kStored)
      .Field("shakeTime", &CameraShake::shakeTime, kStored)
      .Field("shakeDelta", &CameraShake::shakeDelta, kStored)
      .Field("stop", &CameraShake::stop, kStored);
  types.Class<TagMono, Component>("Vantrel_Core.TagMono");
  types.Class<AlwaysRender, Component>("Vantrel_Core.AlwaysRender");

  // There is no constructor entry; the shared instance is reached through INSTANCE.
  types.Class<EventManagerUtil>("Vantrel_Core.EventManagerUtil")
      .StaticProperty("INSTANCE", &EventManagerUtil::INSTANCE)
      .Method("LuaTableToDic", &EventManagerUtil::LuaTableToDic)
      .Method("EventMgrLogEvent", &EventManagerUtil::EventMgrLogEvent);

  // The constructor lets a script make its own queues. The list and its index stay unexposed,
  // leaving IsFinished as the way to see progress.
  types.Class<ActionQueue>("Vantrel_Core.ActionQueue")
      .Constructor<>()
      .Method("AddAction", &ActionQueue::AddAction)
      .Method("AddDelay", &ActionQueue::AddDelay)
      .Method("QueueStart", &ActionQueue::QueueStart)
      .Method("IsFinished", &ActionQueue::IsFinished);

  // The C++ method takes a type pointer that may be null, so it is split in two: without a type
  // the converter gets null, and both converters here then make a table. Overload picks the
  // ToString that takes a value, since the interface also brings in Object's own.
  types.Class<IJsonConvert>("Vantrel_Core.IJsonConvert")
      .Method("ToObject", [](IJsonConvert& self, std::string_view content) { return self.ToObject(content, nullptr); })
      .Method("ToObject", [](IJsonConvert& self, std::string_view content,
                             const Type& type) { return self.ToObject(content, &type); })
      .Method("ToString", Overload<const Value&>(&IJsonConvert::ToString));
  types.Class<DefaultJsonConvert, IJsonConvert>("Vantrel_Core.DefaultJsonConvert")
      .StaticProperty("INSTANCE", &DefaultJsonConvert::INSTANCE);
  types.Class<ObjectJsonConvert, IJsonConvert>("Vantrel_Core.ObjectJsonConvert")
      .StaticProperty("INSTANCE", &ObjectJsonConvert::INSTANCE);
  // The property's getter hands out the current converter, and its setter assigns through the
  // reference that JSON_CONVERT returns.
  types.Class<JsonUtil>("Vantrel_Core.JsonUtil")
      .StaticProperty(
          "JSON_CONVERT", [] { return JsonUtil::JSON_CONVERT(); },
          [](Ref<IJsonConvert> converter) {
            // Setting none goes back to the default converter, so JsonUtil does not call through
            // an empty reference.
            JsonUtil::JSON_CONVERT() = converter ? converter : Ref<IJsonConvert>(&DefaultJsonConvert::INSTANCE());
          })
      .StaticMethod("ToString", &JsonUtil::ToString)
      .StaticMethod("ToObject",
                    [](std::string_view content, bool throwable) { return JsonUtil::ToObject(content, throwable); })
      .Defaults(false)
      .StaticMethod("ToObject", [](std::string_view content, bool throwable, const Type& type) {
        // The type comes as a reference, so this form passes a real type; the form above leaves it
        // null and reads into a table. With throwable left out there, false applies and a failure
        // gives none.
        return JsonUtil::ToObject(content, throwable, &type);
      });
}

}  // namespace motte
