#include "ui/localization/XUILocalize.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "resources/localization/XLocalizationManager.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {

void XUILocalize::Text(std::string file, std::string changeKey) {
  textStack.Clear();
  parmStack.clear();
  key = std::move(changeKey);
  fileName = std::move(file);
  OnLocalize();
}

void XUILocalize::ChangeKeyAndReplace(std::string changeKey, const Values& replaceStack) {
  Text(std::move(changeKey));
  if (!replaceStack.empty()) ReplaceTextLabel(replaceStack);
}

void XUILocalize::ReplaceTextString(std::string str) {
  replaceString = std::move(str);
  SetLabelText(replaceString);
}

void XUILocalize::ReplaceTextLabel(const Values& replaceStack) {
  const XLocalizationManager& manager = XLocalizationManager::instance();
  replaceString.clear();
  if (!replaceStack.empty()) parmStack = replaceStack;
  textStack.Clear();
  // A copy, because resolving runs scripts.
  manager.ParseText(Values(parmStack), textStack);

  if (!textStack.items.empty()) {
    if (const std::optional<std::string> text = LookUp()) SetLabelText(manager.FillMarkers(*text, textStack.items));
  } else if (!replaceStack.empty()) {
    LogManager::instance().LogNormal(
        fmt::format("字符串替换失败: fileName:{},key:{},value:{}", fileName, key, tmpValue));
  }
}

void XUILocalize::SetValue(const std::string& value) {
  if (value.empty()) return;
  if (const auto ownLabel = GetComponent<UILabel>()) {
    const auto input = sceneObject().GetComponentInParent<UIInput>();
    if (input && input->label == ownLabel) {
      input->SetDefaultText(value);
    } else {
      ownLabel->SetText(value);
    }
  } else if (const auto sprite = GetComponent<UISprite>()) {
    const auto button = sceneObject().GetComponentInParent<UIButton>();
    if (button && &(button->tweenTarget ? *button->tweenTarget : button->sceneObject()) == &sceneObject()) {
      button->SetNormalSprite(value);
    }
    sprite->SetSpriteName(value);
    sprite->MakePixelPerfect();
  }
}

void XUILocalize::OnLocalize() {
  languageName = XLocalizationTextPath::GetCurrentLgId();
  if (key.empty()) return;
  try {
    SetValue(LookUp().value_or(""));
  } catch (const Error&) {
    Log::Error("标签内容加载报错，标签名字为：" + sceneObject().name);
  }
  tmpValue = LookUp().value_or("");
  if (tmpValue.empty()) {
    tmpValue = fmt::format("missing!_{}_{}", fileName, key);
    SetValue(tmpValue);
  }

  if (replaceString.empty()) {
    ReplaceTextLabel();
  } else {
    SetLabelText(replaceString);
  }
}

void XUILocalize::OnCreate() {
  fileName = XLocalizationTextPath::LastPart(fileName);
  if (!fileName.empty() && !key.empty()) tmpValue = LookUp().value_or("");
  label = GetComponent<UILabel>();
}

void XUILocalize::OnFirstFrame() {
  mStarted = true;
  OnLocalize();
}

void XUILocalize::OnEnable() {
  if (mStarted && languageName != XLocalizationTextPath::GetCurrentLgId()) OnLocalize();
}

std::optional<std::string> XUILocalize::LookUp() {
  fileName = XLocalizationTextPath::LastPart(fileName);
  // A copy, because reading a table can run scripts.
  return XLocalizationManager::instance().GetValue(fileName, std::string(key));
}

void XUILocalize::SetLabelText(std::string text) {
  // Scripts fill in objects that have never been active.
  if (!label) label = GetComponent<UILabel>();
  if (label) label->SetText(std::move(text));
}

}  // namespace motte
