/*
 * Connects each kind of item to the property it controls. Two kinds turn something on or off
 * straight from the list of chosen pages. The others supply `Current` and `Apply` to
 * `UIControllerValueItem`, which reads a value when a page is saved and writes it back when that
 * page is selected. Where a needed sibling component is absent, reading gives nothing and applying
 * does nothing.
 */
#include "ui/controllers/UIControllerItem_ButtonEnabled.h"
#include "ui/controllers/UIControllerItem_Position.h"
#include "ui/controllers/UIControllerItem_Size.h"
#include "ui/controllers/UIControllerItem_SpriteName.h"
#include "ui/controllers/UIControllerItem_Visiblity.h"
#include "ui/controllers/UIControllerItem_WidgetColor.h"
#include "ui/controllers/UIControllerItem_XUILocalizeKeyName.h"
#include "ui/extended/ExtendButton.h"
#include "ui/localization/XUILocalize.h"
#include "ui/toolkit/widgets/UISprite.h"

// What a page can decide about the object that carries the item.
namespace motte {
namespace {

/// A member of the item's sibling of that class; nothing when it has none.
template <class Sibling, class Member>
auto ReadFrom(const Component& item, Member member) {
  // An empty result makes `Save` and `IsChanged` in the base skip the item, so no made-up value
  // enters `dataList`.
  const Handle<Sibling> sibling = item.GetComponent<Sibling>();
  return sibling ? std::optional(std::invoke(member, *sibling)) : std::nullopt;
}

}  // namespace

void UIControllerItem_ButtonEnabled::OnSelectedChanged(int /*last*/, int value) {
  // There is no value per page here: with an empty `chosenIndexs` every selected page disables the
  // button.
  if (const auto button = GetComponent<ExtendButton>()) button->SetButtonEnable(IsIndexInChosenList(value));
}

void UIControllerItem_Visiblity::OnSelectedChanged(int /*last*/, int value) {
  // An item that has switched its object off can still switch it on again, because the controller
  // calls it through its item list and `PrepareAll` also binds inactive ones.
  sceneObject().SetActive(IsIndexInChosenList(value));
}

// Never empty, unlike the kinds that read a sibling, since it reads the object's own transform.
std::optional<Vector3> UIControllerItem_Position::Current() const { return transform().localPosition(); }

void UIControllerItem_Position::Apply(const Vector3& value) { transform().SetLocalPosition(value); }

std::optional<Vector2> UIControllerItem_Size::Current() const {
  return ReadFrom<UIWidget>(*this, &UIWidget::localSize);
}

void UIControllerItem_Size::Apply(const Vector2& value) {
  if (const auto widget = GetComponent<UIWidget>()) {
    // The stored size is a pair of floats but the widget takes whole numbers: 120.7 becomes 120.
    widget->SetDimensions(TruncateToInt(value.x), TruncateToInt(value.y));
  }
}

std::optional<std::string> UIControllerItem_SpriteName::Current() const {
  return ReadFrom<UISprite>(*this, &UISprite::spriteName);
}

void UIControllerItem_SpriteName::Apply(const std::string& value) {
  if (const auto sprite = GetComponent<UISprite>()) sprite->SetSpriteName(value);
}

std::optional<Color> UIControllerItem_WidgetColor::Current() const {
  return ReadFrom<UIWidget>(*this, &UIWidget::color);
}

void UIControllerItem_WidgetColor::Apply(const Color& value) {
  // Replaces the whole colour, alpha included, so transparency set elsewhere is lost when a page
  // is applied.
  if (const auto widget = GetComponent<UIWidget>()) widget->SetColor(value);
}

std::optional<std::string> UIControllerItem_XUILocalizeKeyName::Current() const {
  return ReadFrom<XUILocalize>(*this, &XUILocalize::key);
}

void UIControllerItem_XUILocalizeKeyName::Apply(const std::string& value) {
  if (const auto localizer = GetComponent<XUILocalize>()) localizer->Text(value);
}

}  // namespace motte
