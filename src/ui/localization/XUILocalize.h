#pragma once

#include "host/core/List.h"
#include "host/scene/Component.h"

namespace motte {

class UILabel;

/// Keeps the label or sprite of its object showing one key's text, in the current language. `XLocalizationManager`
/// tells what a replace stack is.
class XUILocalize : public Component {
 public:
  // These forget the parameters.
  void Text(std::string file, std::string changeKey);
  void Text(std::string changeKey) { Text(fileName, std::move(changeKey)); }
  void ChangeKeyAndReplace(std::string changeKey, const Values& replaceStack = {});

  /// Shows this literal text, whatever the key and the language, until `ReplaceTextLabel` is called.
  void ReplaceTextString(std::string str);
  /// Fills the text's markers, now and after each change of language. An empty stack stands for the last one.
  void ReplaceTextLabel(const Values& replaceStack = {});
  /// Shows a text directly: as a label's text, an input field's default text or a sprite's name. Ignored when empty.
  void SetValue(const std::string& value);

  void OnLocalize();

  /// The module's table.
  std::string fileName;
  std::string key;
  /// The language id in which it last showed its text.
  std::string languageName;
  std::string DEBUGSHOWPATH;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;

 private:
  std::optional<std::string> LookUp();
  void SetLabelText(std::string text);

  Handle<UILabel> _label;
  /// The text last looked up.
  std::string _tmpValue;
  std::string _replaceString;
  List<std::string> _textStack;
  Values _parmStack;
  bool _started = false;
};

}  // namespace motte
