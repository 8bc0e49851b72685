/*
 * Resolves a file name and key to text in the current language and puts it on the label, input
 * field or sprite of the same object. OnLocalize is the centre: it shows the plain text first,
 * then either the literal string or the text with its markers filled. Text, the first frame and
 * re-enabling after a change of language lead there. The parameters stay in _parmStack so that
 * they can be resolved anew for another language, while _textStack holds just the latest results.
 */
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
  _textStack.Clear();
  // The old parameters belong to the old key's markers. If they stayed, OnLocalize would fill them
  // into the new text.
  _parmStack.clear();
  key = std::move(changeKey);
  fileName = std::move(file);
  OnLocalize();
}

void XUILocalize::ChangeKeyAndReplace(std::string changeKey, const Values& replaceStack) {
  Text(std::move(changeKey));
  if (!replaceStack.empty()) ReplaceTextLabel(replaceStack);
}

void XUILocalize::ReplaceTextString(std::string str) {
  _replaceString = std::move(str);
  SetLabelText(_replaceString);
}

void XUILocalize::ReplaceTextLabel(const Values& replaceStack) {
  const XLocalizationManager& manager = XLocalizationManager::instance();
  // Dropping the literal string lets later runs of OnLocalize fill markers again instead of
  // showing it.
  _replaceString.clear();
  if (!replaceStack.empty()) _parmStack = replaceStack;
  _textStack.Clear();
  // A copy, because resolving runs scripts.
  manager.ParseText(Values(_parmStack), _textStack);

  if (!_textStack.items.empty()) {
    if (const std::optional<std::string> text = LookUp()) SetLabelText(manager.FillMarkers(*text, _textStack.items));
  } else if (!replaceStack.empty()) {
    LogManager::instance().LogNormal(
        fmt::format("字符串替换失败: fileName:{},key:{},value:{}", fileName, key, _tmpValue));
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
    // The button takes part only if the object it animates is this one: its tweenTarget or, when
    // that is not set, its own object.
    if (button && &(button->tweenTarget ? *button->tweenTarget : button->sceneObject()) == &sceneObject()) {
      button->SetNormalSprite(value);
    }
    sprite->SetSpriteName(value);
    sprite->MakePixelPerfect();
  }
}

void XUILocalize::OnLocalize() {
  // Noted even when the key is empty, so OnEnable sees no difference until the language changes
  // again.
  languageName = XLocalizationTextPath::GetCurrentLgId();
  if (key.empty()) return;
  try {
    SetValue(LookUp().value_or(""));
  } catch (const Error&) {
    Log::Error("标签内容加载报错，标签名字为：" + sceneObject().name);
  }
  _tmpValue = LookUp().value_or("");
  if (_tmpValue.empty()) {
    // Makes the gap visible on screen: file "shop" and key "title" give "missing!_shop_title".
    _tmpValue = fmt::format("missing!_{}_{}", fileName, key);
    SetValue(_tmpValue);
  }

  if (_replaceString.empty()) {
    ReplaceTextLabel();
  } else {
    SetLabelText(_replaceString);
  }
}

void XUILocalize::OnCreate() {
  fileName = XLocalizationTextPath::LastPart(fileName);
  if (!fileName.empty() && !key.empty()) _tmpValue = LookUp().value_or("");
  _label = GetComponent<UILabel>();
}

void XUILocalize::OnFirstFrame() {
  _started = true;
  OnLocalize();
}

void XUILocalize::OnEnable() {
  // Catches up with a language change that happened while disabled. Before the first frame there
  // is nothing to do, because OnFirstFrame localizes anyway.
  if (_started && languageName != XLocalizationTextPath::GetCurrentLgId()) OnLocalize();
}

std::optional<std::string> XUILocalize::LookUp() {
  fileName = XLocalizationTextPath::LastPart(fileName);
  // A copy, because reading a table can run scripts.
  return XLocalizationManager::instance().GetValue(fileName, std::string(key));
}

void XUILocalize::SetLabelText(std::string text) {
  // Scripts fill in objects that have never been active.
  if (!_label) _label = GetComponent<UILabel>();
  if (_label) _label->SetText(std::move(text));
}

}  // namespace motte
