#pragma once

#include "ui/extended/BaseUI.h"

namespace motte {

class XUILocalize;

/// Goes beside a label. Its methods need an `XUILocalize` on the same object; without one they log an error.
class ExtendLabel : public BaseUI {
 public:
  /// Shows a literal text.
  void SetText(std::string str) const;
  void ChangeFileAndKey(std::string file, std::string changeKey) const;
  void ChangeKey(std::string changeKey) const;
  /// Only checks for the `XUILocalize`.
  void SetTextByParms(const Values& /*numStack*/) const { Localizer(); }

  /// Of the text outside colour markup, for `RichLabelManager::ForMatColor`.
  Color defaultColor{0, 0, 1, 1};

 private:
  Handle<XUILocalize> Localizer() const;
};

}  // namespace motte
