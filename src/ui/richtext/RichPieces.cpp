/*
 * Builds the child objects that show text and icons, and switches them between shown and hidden so
 * that a pool can use them again.
 */
#include "ui/richtext/RichPieces.h"

#include "host/physics/BoxCollider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITree.h"

namespace motte {

RichPieceObject::RichPieceObject(std::string name, Transform& parent)
    : object(SceneObject::Create(std::move(name), parent)) {
  object->SetLayer(UITree::uiLayer());
}

void RichPieceObject::Hide(bool deactivate) const {
  if (const auto clickBox = object->GetComponent<BoxCollider>()) clickBox->SetEnabled(false);
  object->transform().SetLocalScale({0, 0, 0});
  if (deactivate) object->SetActive(false);
}

// Undoes both ways of hiding, but the click box stays off until `SetClickBox` turns it on again.
void RichPieceObject::Show() const {
  object->transform().SetLocalScale({1, 1, 1});
  object->SetActive(true);
}

void RichPieceObject::SetClickBox(int width, int height) const {
  const int middleX = width / 2, middleY = height / 2;
  const Handle<BoxCollider> clickBox = object->GetOrAddComponent<BoxCollider>();
  clickBox->SetSize({static_cast<float>(width), static_cast<float>(height), 1});
  // The y is negative because the box hangs down from the top left: 31 by 20 is centred at (15,
  // -10), with halves rounded down.
  clickBox->SetCenter({static_cast<float>(middleX), -static_cast<float>(middleY), 0});
  clickBox->SetEnabled(true);
}

LabelObject::LabelObject(Transform& parent)
    : RichPieceObject("richalbel-label", parent), uiLabel(object->AddComponent<UILabel>()) {
  // The pool takes a piece without `uiWidget` for a destroyed one and drops it, so each kind must
  // set it.
  uiWidget = uiLabel;
  uiLabel->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
  uiLabel->SetPivot(UIWidget::Pivot::TopLeft);
}

SpriteObject::SpriteObject(Transform& parent)
    : RichPieceObject("richalbel-icon", parent), uiSprite(object->AddComponent<UISprite>()) {
  uiWidget = uiSprite;
  uiSprite->SetPivot(UIWidget::Pivot::TopLeft);
}

}  // namespace motte
