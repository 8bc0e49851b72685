#pragma once

#include "ui/controllers/UIControllerValueItem.h"

// What a page can decide about the object that carries the item.
namespace motte {

/// Its `ExtendButton` is enabled on the chosen pages only.
class UIControllerItem_ButtonEnabled : public UIControllerItem {
 public:
  void OnControllerChanged(const UIControllerPiece& piece) override { WalkPages(piece); }
  void OnSelectedChanged(int last, int value) override;
};

/// It is active on the chosen pages only.
class UIControllerItem_Visiblity : public UIControllerItem {
 public:
  void OnControllerChanged(const UIControllerPiece& piece) override { WalkPages(piece); }
  void OnSelectedChanged(int last, int value) override;
};

/// The local position.
class UIControllerItem_Position : public UIControllerValueItem<Vector3> {
  std::optional<Vector3> Current() const override;
  void Apply(const Vector3& value) override;
};

/// The widget's size, cut to whole units.
class UIControllerItem_Size : public UIControllerValueItem<Vector2> {
  std::optional<Vector2> Current() const override;
  void Apply(const Vector2& value) override;
};

/// The name of the sprite's picture.
class UIControllerItem_SpriteName : public UIControllerValueItem<std::string> {
  std::optional<std::string> Current() const override;
  void Apply(const std::string& value) override;
};

/// The widget's colour.
class UIControllerItem_WidgetColor : public UIControllerValueItem<Color> {
  std::optional<Color> Current() const override;
  void Apply(const Color& value) override;
};

/// The key of the `XUILocalize`.
class UIControllerItem_XUILocalizeKeyName : public UIControllerValueItem<std::string> {
  std::optional<std::string> Current() const override;
  void Apply(const std::string& value) override;
};

}  // namespace motte
