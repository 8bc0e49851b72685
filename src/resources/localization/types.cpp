/*
 * Describes the localization classes to the type registry, so that they can be used by their
 * registered names; the methods do their work elsewhere.
 */
#include "host/core/Describe.h"
#include "resources/localization/LocationParmVO.h"
#include "resources/localization/XLocalization.h"
#include "resources/localization/XLocalizationManager.h"

namespace motte {

void DescribeResourcesLocalization(Types& types) {
  using Manager = XLocalizationManager;
  // A method pointer carries no default arguments, so the optional last parameter of `GetValue`
  // has to be stated again with `Defaults`.
  types.Class<Manager>("GameFrameWork.XLocalizationManager")
      .Constructor<>()
      .StaticProperty("instance", &Manager::instance)
      .Method("GetValue", &Manager::GetValue)
      .Defaults(nullptr)
      .Method("GetResourcesLanguage", &Manager::GetResourcesLanguage)
      .Method("GetModuleLocal", &Manager::GetModuleLocal)
      .Method("ReplaceTextLabel", &Manager::ReplaceTextLabel)
      .Method("ParseText",
              [](Manager& self, const Ref<List<Value>>& parmStack, ListBase& textStack) {
                // A null list appends nothing and leaves `textStack` as it was.
                if (parmStack) self.ParseText(Values(parmStack->items), textStack);
              })
      .Method("ReplaceTextByArr", &Manager::ReplaceTextByArr)
      .Method("GetCurrentLg", &Manager::GetCurrentLg)
      .Method("ChangeLg", &Manager::ChangeLg)
      .Method("ClearText", &Manager::ClearText)
      .Method("ClearAllText", &Manager::ClearAllText)
      .Method("LoadAllLgText", &Manager::LoadAllLgText)
      .Field("mLocalDice", &Manager::mLocalDice)
      .Field("replaceList", &Manager::replaceList);

  // No constructor is described here; `GetModuleLocal` is a described method that hands out such
  // tables.
  types.Class<XLocalization>("GameFrameWork.XLocalization").Unlisted().Method("Get", &XLocalization::Get);

  // `Resolve` uses the form with four strings: a plain value fills just the last one, a base data
  // reference the first three.
  types.Class<LocationParmVO>("GameFrameWork.LocationParmVO")
      .Constructor<>()
      .Constructor<std::string, std::string, std::string, std::string>()
      .Field("tableName", &LocationParmVO::tableName)
      .Field("id", &LocationParmVO::id)
      .Field("tableKey", &LocationParmVO::tableKey)
      .Field("numberValue", &LocationParmVO::numberValue);
}

}  // namespace motte
