/*
 * Edits a string of code points and shows it, or the part that fits, through a label. Keystrokes
 * arrive in `OnFrame` and go through `Edit`; typed, pasted and assigned text all pass `Insert`,
 * which applies the validation and the limit. `Changed` then refreshes the label before it fires
 * the events. The static `selection` decides which field takes keys, and `SetFocus` is the one
 * place that sets it. `_cursor` counts characters, while offsets into the label's text count
 * bytes.
 */
#include "ui/toolkit/controls/UIInput.h"

#include "host/core/Text.h"
#include "host/device/Clipboard.h"
#include "host/input/Input.h"
#include "host/scene/Clock.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UITree.h"

namespace motte {
namespace {

constexpr int kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Text::AppendCodePoint(text, character);
  return text;
}

/// The largest count up to `most` that passes the test, as all smaller ones do; 0 when there is none.
size_t LargestWhere(size_t most, const std::function<bool(size_t)>& passes) {
  // Bisects between a count known to pass and one known to fail; 0 and `most + 1` are assumed and
  // never tested. With `most` 5 and a test that holds up to 3, it tries 3, then 4, and returns 3.
  size_t passing = 0;
  for (size_t failing = most + 1; failing - passing > 1;) {
    const size_t middle = (passing + failing) / 2;
    (passes(middle) ? passing : failing) = middle;
  }
  return passing;
}

}  // namespace

std::string UIInput::value() const { return Encode(_characters); }

void UIInput::SetValue(std::string_view text) {
  // The old text is taken out first, so that the limit and the validation judge the new text
  // alone.
  const std::u32string before = std::exchange(_characters, {});
  _cursor = 0;
  Insert(text);
  if (_characters != before) Changed();
}

std::string UIInput::defaultText() const { return _defaultText ? *_defaultText : label ? label->text() : ""; }

void UIInput::SetDefaultText(std::string text) {
  _defaultText = std::move(text);
  UpdateLabel();
}

void UIInput::SetCursorPosition(int position) {
  _cursor = std::min<size_t>(std::max(position, 0), _characters.size());
  UpdateLabel();
}

void UIInput::SetIsSelected(bool selected) {
  if (selected == isSelected() || !isActiveAndEnabled()) return;
  UICamera::SetSelectedObject(selected ? &sceneObject() : nullptr);
  // Its object may have had the selection from before the field was enabled.
  if (selected && isActiveAndEnabled() && UICamera::selectedObject().get() == &sceneObject()) SetFocus(true);
}

void UIInput::OnSelect(bool selected) { SetFocus(selected && isActiveAndEnabled()); }

void UIInput::SetFocus(bool focused) {
  if (focused == isSelected()) return;
  // Set before `UpdateLabel`, which asks `isSelected` to choose between the default text and the
  // typed text.
  selection = focused ? this : nullptr;
  Input::SetWantsText(focused);
  _selectedFrame = Clock::frameCount();
  _cursor = _characters.size();
  if (_caret) std::exchange(_caret, nullptr)->sceneObject().Destroy();
  UpdateLabel();
}

void UIInput::OnPress(bool isPressed) {
  if (!isPressed) return;
  SetFocus(true);
  const std::optional<Vector3> world = label ? UICamera::CurrentTouchOn(label->transform()) : std::nullopt;
  if (!world) return;
  // Read after `SetFocus`, which may have replaced the default text or scrolled the label.
  const std::string& shown = label->text();
  const size_t offset = label->CaretOffsetAt(label->transform().InverseTransformPoint(*world).xy());
  int position = static_cast<int>(_firstShown);
  // Turns a byte offset into a character position. If the label shows "né" from character 4 on,
  // offset 3 lies after one byte and then two, which gives position 6.
  for (size_t byte = 0; byte < std::min(offset, shown.size()); ++position) Text::NextCodePoint(shown, byte);
  SetCursorPosition(position);
}

void UIInput::Submit() {
  if (!isActiveAndEnabled()) return;
  // Taken before the handlers run, so that `Notify` needs nothing from this field afterwards.
  const Handle<SceneObject> object = sceneObject();
  ExecuteAs(current, *this, onSubmit);
  Notify(object, &UIEventReceiver::OnSubmit);
}

void UIInput::KeyBoardEnter() {
  if (sceneObject().activeInHierarchy()) ExecuteAs(current, current ? *current : *this, onKeyboardEnter);
}

void UIInput::OnFirstFrame() {
  _started = true;
  UpdateLabel();
}

void UIInput::OnDisable() {
  if (!isSelected()) return;
  SetFocus(false);
  if (UICamera::selectedObject().get() == &sceneObject()) UICamera::SetSelectedObject({});
}

void UIInput::OnFrame() {
  if (!isSelected()) return;
  // The keys of the frame in which it was selected belong to whoever had the selection before.
  if (_selectedFrame != Clock::frameCount()) {
    // Works on a copy, and asks again before each key, because a handler fired by one key may move
    // the selection.
    for (const Keystroke& keystroke : std::vector(Input::keystrokes())) {
      if (isSelected()) Edit(keystroke);
    }
  }
  if (isSelected() && label) UpdateCaret();
}

void UIInput::Edit(const Keystroke& keystroke) {
  // Comparing lengths is enough to detect an edit, since a key either inserts or erases but never
  // does both.
  const size_t length = _characters.size();
  switch (keystroke.key) {
    case KeyCode::None:
      Insert(keystroke.text);
      break;
    case KeyCode::Backspace:
      if (_cursor > 0) _characters.erase(--_cursor, 1);
      break;
    case KeyCode::Delete:
      // At the end of the text this erases nothing.
      _characters.erase(_cursor, 1);
      break;
    case KeyCode::Return:
      // In a field that takes new lines, Control with Return still submits.
      if (onReturnKey != OnReturnKey::NewLine || keystroke.control) return Submit();
      Insert("\n");
      break;
    case KeyCode::Left:
      return SetCursorPosition(cursorPosition() - 1);
    case KeyCode::Right:
      return SetCursorPosition(cursorPosition() + 1);
    case KeyCode::Home:
      return SetCursorPosition(0);
    case KeyCode::End:
      return SetCursorPosition(static_cast<int>(length));
    default:
      if (keystroke.control && keystroke.key == KeyCode{'v'}) Insert(Clipboard::text());
  }
  if (_characters.size() != length) Changed();
}

void UIInput::Insert(std::string_view text) {
  for (size_t byte = 0; byte < text.size();) {
    const char32_t character = Text::NextCodePoint(text, byte);
    // The limit drops the rest of the text, whereas a refused character is merely skipped: "12a3"
    // in an empty integer field becomes "123".
    if (characterLimit > 0 && std::ssize(_characters) >= characterLimit) return;
    if (Accepts(character)) _characters.insert(_cursor++, 1, character);
  }
}

bool UIInput::Accepts(char32_t character) const {
  const bool isDigit = character >= '0' && character <= '9';
  if (validation == Validation::Alphanumeric) {
    // Setting bit 0x20 folds ASCII capitals to small letters, as 'Q' (0x51) to 'q' (0x71).
    return isDigit || ((character | 0x20) >= 'a' && (character | 0x20) <= 'z');
  }
  if (validation == Validation::Integer || validation == Validation::Float) {
    // Nothing may be put in front of an existing minus sign, not even a second one.
    if (_cursor == 0 && _characters.starts_with('-')) return false;
    if (character == '-') return _cursor == 0;
    if (character == '.') return validation == Validation::Float && _characters.find('.') == std::u32string::npos;
    return isDigit;
  }
  if (character == '\n') return onReturnKey == OnReturnKey::NewLine;
  return character >= ' ' && character != 0x7F;
}

void UIInput::Changed() {
  UpdateLabel();
  // A field that has not started and is inactive keeps its new text silently; once started, it
  // reports changes even while inactive.
  if (!_started && !isActiveAndEnabled()) return;
  const Handle<SceneObject> object = sceneObject();
  ExecuteAs(current, *this, onChange);
  Notify(object, &UIEventReceiver::OnChange);
}

std::string UIInput::Shown(size_t from, size_t to) const {
  if (inputType == InputType::Password) return std::string(to - from, '*');
  return Encode(std::u32string_view(_characters).substr(from, to - from));
}

size_t UIInput::FitShownPart() {
  const size_t length = _characters.size();
  // Only a clamped single line scrolls; other labels are given the whole text.
  if (label->maxLineCount() != 1 || label->overflowMethod() != UILabel::Overflow::ClampContent) {
    _firstShown = 0;
    return length;
  }
  const auto fits = [&](size_t from, size_t to) {
    return label->MeasureWidth(Shown(from, to)) <= label->localSize().x;
  };
  // Grows a window around the cursor: left to the old start, right as far as fits, then left again
  // into leftover room. With room for 5 equal characters, 10 in the text, the cursor at 7 and the
  // old start at 4, it goes from 7..7 to 4..7 and then to 4..9.
  size_t first = isSelected() ? _cursor : 0;
  size_t end = first;
  const auto extendLeft = [&](size_t limit) {
    first -= LargestWhere(first - limit, [&](size_t count) { return fits(first - count, end); });
  };
  // The minimum keeps the unsigned subtraction from wrapping when the cursor has moved left of the
  // old start; the view then begins at the cursor.
  extendLeft(std::min(_firstShown, first));
  end += LargestWhere(length - end, [&](size_t count) { return fits(first, end + count); });
  extendLeft(0);
  _firstShown = first;
  return end;
}

void UIInput::UpdateLabel() {
  if (!label || (!_started && !isActiveAndEnabled())) return;
  // The label's own text and colour are captured here, before the lines below overwrite them for
  // the first time.
  _defaultText = defaultText();
  if (!_defaultColor) _defaultColor = label->color();
  // Restarts the blink, so the caret is visible right after an edit or a cursor move.
  _lastEditTime = Clock::unscaledTime();

  const bool showsDefault = _characters.empty() && !isSelected();
  // What the player types is never read as formatting codes.
  label->SetSupportEncoding(showsDefault);
  label->SetColor(showsDefault ? *_defaultColor : activeTextColor);
  const size_t end = FitShownPart();
  label->SetText(showsDefault ? *_defaultText : Shown(_firstShown, end));
}

void UIInput::UpdateCaret() {
  if (!_caret) {
    _caret = UITree::AddChild(label->sceneObject(), "Caret")->AddComponent<UITexture>();
    _caret->SetPivot(UIWidget::Pivot::BottomLeft);
  }
  // The size is in bytes of the shown text, so a password counts its asterisks and not the real
  // characters.
  const Rect place = label->CaretRect(Shown(std::min(_firstShown, _cursor), _cursor).size());
  _caret->transform().SetLocalPosition({place.x, place.y, 0});
  _caret->SetDimensions(kCaretWidth, RoundToInt(place.height));
  _caret->SetDepth(label->depth());
  _caret->SetColor(activeTextColor);
  // Visible in the first half of each period: at 0.3 s it shows, at 0.7 s it is hidden, at 1.2 s
  // it shows again.
  _caret->SetEnabled(std::fmod(Clock::unscaledTime() - _lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace motte
