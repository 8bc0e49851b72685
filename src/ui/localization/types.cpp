#include "host/core/Describe.h"
#include "ui/localization/LocationParmVO.h"
#include "ui/localization/XLocalization.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/localization/XUILocalize.h"

namespace motte {

void DescribeUiLocalization(Types& types) {
  using Manager = XLocalizationManager;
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

  types.Class<XLocalization>("GameFrameWork.XLocalization").Unlisted().Method("Get", &XLocalization::Get);

  types.Class<LocationParmVO>("GameFrameWork.LocationParmVO")
      .Constructor<>()
      .Constructor<std::string, std::string, std::string, std::string>()
      .Field("tableName", &LocationParmVO::tableName)
      .Field("id", &LocationParmVO::id)
      .Field("tableKey", &LocationParmVO::tableKey)
      .Field("numberValue", &LocationParmVO::numberValue);

  types.Class<XUILocalize, Component>("GameFrameWork.XUILocalize")
      .Method("Text", Overload<std::string, std::string>(&XUILocalize::Text))
      .Method("Text", Overload<std::string>(&XUILocalize::Text))
      .Method("ChangeKeyAndReplace", &XUILocalize::ChangeKeyAndReplace)
      .Defaults(nullptr)
      .Method("ReplaceTextString", &XUILocalize::ReplaceTextString)
      .Method("ReplaceTextLabel", &XUILocalize::ReplaceTextLabel)
      .Defaults(nullptr)
      .Method("OnLocalize", &XUILocalize::OnLocalize, kNative)
      .Property("value", nullptr, &XUILocalize::SetValue)
      .Field("fileName", &XUILocalize::fileName, kScriptStored)
      .Field("key", &XUILocalize::key, kScriptStored)
      .Field("languageName", &XUILocalize::languageName)
      .Field("DEBUGSHOWPATH", &XUILocalize::DEBUGSHOWPATH, kScriptStored);
}

}  // namespace motte
