#pragma once

#include "host/canvas/CanvasEvent.h"
#include "host/canvas/PointerEvent.h"
#include "host/scene/Component.h"

namespace motte::inline host {

class CanvasImage;
class CanvasText;
class RectTransform;
class Sprite;

/// One choice of a drop-down.
class DropdownOption final : public Object {
 public:
  std::string text;
  Ref<Sprite> image;
};

/// A choice among options. A click opens its list: a copy of `template` under the root canvas, with a copy of the item
/// for each option, one below another, over a blocker that covers the screen. A click on an item chooses it; a click
/// anywhere else closes the list.
///
/// `template` is an inactive rectangle with the item as a descendant: the object that holds `itemText`, or the nearest
/// one above it that has a `Button`.
class Dropdown final : public Component, public PointerHandler {
 public:
  /// Which option is chosen, from 0. Setting it clamps it to the options and shows it; once the drop-down has been
  /// created, a change is told to `onValueChanged`.
  int value() const { return _value; }
  void SetValue(int value);
  /// The same, but tells no one.
  void SetValueWithoutNotify(int value);

  void AddOptions(const std::vector<std::string>& texts);
  void AddOption(std::string text);
  void ClearOptions();
  /// Shows the chosen option in `captionText` and `captionImage`.
  void RefreshShownValue();

  /// Opens the list; the groups above must allow it.
  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(_list); }
  bool IsInteractable() const;

  bool Takes(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
  void OnPointerEvent(PointerEventKind kind, PointerEvent& event) override;

  bool interactable = true;
  std::vector<Ref<DropdownOption>> options;
  /// The list to copy; scripts and templates call it "template".
  Handle<RectTransform> templateRect;
  /// Show the chosen option.
  Handle<CanvasText> captionText;
  Handle<CanvasImage> captionImage;
  /// Within the template: the parts of the item that show an option.
  Handle<CanvasText> itemText;
  Handle<CanvasImage> itemImage;
  Ref<ValueChangedEvent> onValueChanged = New<ValueChangedEvent>();

 private:
  void OnCreate() override;
  void OnDisable() override { Hide(); }
  void Choose(int index);

  int _value = 0;
  Handle<SceneObject> _list, _blocker;
  bool _isCreated = false;
};

}  // namespace motte::inline host
