/*
 * Describes XUILocalize to the type registry under the name by which it is looked up, with its
 * methods, fields and defaults.
 */
#include "host/core/Describe.h"
#include "ui/localization/XUILocalize.h"

namespace motte {

void DescribeUiLocalization(Types& types) {
  // A member pointer carries no default arguments, so each default is repeated here, and Overload
  // picks one of the two Text methods. The property "value" has no getter: it can only be written,
  // through SetValue.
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
