#pragma once

#include "ui/toolkit/events/EventDelegate.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {

inline namespace host {
struct Keystroke;
}

class UILabel;
class UIWidget;

/// A text field: it edits the text that a label shows while its object has the keyboard selection.
class UIInput : public UIEventReceiver {
 public:
  enum class InputType { Standard, Password };
  enum class Validation { None, Integer, Float, Alphanumeric };
  enum class OnReturnKey { Submit, NewLine };

  /// The field whose event is running.
  static inline Handle<UIInput> current;
  /// The field that has the keyboard selection.
  static inline Handle<UIInput> selection;

  std::string value() const;
  /// Keeps what `validation` and `characterLimit` allow, and fires `onChange` when that is new.
  void SetValue(std::string_view text);
  /// Shown while the field is empty and not selected: the label's own text, until one is set.
  std::string defaultText() const;
  void SetDefaultText(std::string text);
  /// In characters.
  int cursorPosition() const { return static_cast<int>(_cursor); }
  void SetCursorPosition(int position);

  bool isSelected() const { return selection.get() == this; }
  void SetIsSelected(bool selected);

  /// Fires `onSubmit`.
  void Submit();
  /// Fires `onKeyboardEnter`, if the object is active: the platform's soft keyboard reported Enter.
  void KeyBoardEnter();

  void OnSelect(bool selected) override;
  void OnPress(bool isPressed) override;

  Handle<UILabel> label;
  InputType inputType = InputType::Standard;
  Validation validation = Validation::None;
  OnReturnKey onReturnKey = OnReturnKey::Submit;
  /// 0 means no limit.
  int characterLimit = 0;
  /// Of the typed text; the default text keeps the label's own colour.
  Color activeTextColor = kWhite;
  Ref<EventList> onSubmit = New<EventList>();
  Ref<EventList> onChange = New<EventList>();
  Ref<EventList> onKeyboardEnter = New<EventList>();

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  void Edit(const Keystroke& keystroke);
  void Insert(std::string_view text);
  bool Accepts(char32_t character) const;
  void Changed();
  void SetFocus(bool focused);
  /// Sets `_firstShown`, and gives the end of the part that is shown.
  size_t FitShownPart();
  void UpdateLabel();
  void UpdateCaret();
  /// The characters as the label shows them.
  std::string Shown(size_t from, size_t to) const;

  std::u32string _characters;
  size_t _cursor = 0;
  /// A label of one line shows the characters from here on, so that the cursor stays in view.
  size_t _firstShown = 0;
  Handle<UIWidget> _caret;
  float _lastEditTime = 0;
  int64_t _selectedFrame = 0;
  std::optional<std::string> _defaultText;
  /// The label's colour before the field took it over.
  std::optional<Color> _defaultColor;
  bool _started = false;
};

}  // namespace motte
