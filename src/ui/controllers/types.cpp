/*
 * Describes the page controllers, their script handles and the item kinds to the type registry. A
 * `UIController` holds the pieces, and `GetController` gives scripts a `UIControllerOper` for one
 * of them. In both, `selectedIndex` is a property whose setter notifies the items. The item kinds
 * share one template, and the fields common to them are described once, on their base.
 */
#include "host/core/Describe.h"
#include "ui/controllers/UIController.h"
#include "ui/controllers/UIControllerItem_ButtonEnabled.h"
#include "ui/controllers/UIControllerItem_Position.h"
#include "ui/controllers/UIControllerItem_Size.h"
#include "ui/controllers/UIControllerItem_SpriteName.h"
#include "ui/controllers/UIControllerItem_Visiblity.h"
#include "ui/controllers/UIControllerItem_WidgetColor.h"
#include "ui/controllers/UIControllerItem_XUILocalizeKeyName.h"

namespace motte {
namespace {

// Registers one item kind under the shared prefix plus `suffix`, so "Size" becomes
// "GameFrameWork.UIControllerItem_Size".
template <class Kind>
void DescribeKind(Types& types, const std::string& suffix) {
  auto kind = types.Class<Kind, UIControllerItem>("GameFrameWork.UIControllerItem_" + suffix).Unlisted();
  // The kinds for button state and visibility have no `dataList`; the check is made at compile
  // time, so the same template serves them without naming a member they lack.
  if constexpr (requires { &Kind::dataList; }) kind.Field("dataList", &Kind::dataList, kStored);
}

}  // namespace

void DescribeUiControllers(Types& types) {
  types.Class<UIController, Component>("GameFrameWork.UIController")
      .Field("controllerList", &UIController::controllerList, kScriptStored)
      .Method("SetControllerIndex", &UIController::SetControllerIndex)
      .Method("RefreshController", &UIController::RefreshController)
      .Method("GetController", &UIController::GetController)
      .Method("PrepareAll", &UIController::PrepareAll);

  // Templates set the field, so that loading one notifies nobody.
  types.Class<UIControllerPiece>("GameFrameWork.UIControllerPiece")
      .Unlisted()
      .Field("name", &UIControllerPiece::name, kScriptStored)
      .Field("desc", &UIControllerPiece::desc, kScriptStored)
      .Field("_selectedIndex", &UIControllerPiece::_selectedIndex, kStored)
      .Property("selectedIndex", &UIControllerPiece::selectedIndex, &UIControllerPiece::SetSelectedIndex)
      .Field("itemList", &UIControllerPiece::itemList, kScriptStored);

  // Setting `selectedIndex` here changes the handle's own page and tells the shared items, while
  // the piece keeps its page. After `Dispose` the setter still records the page but reaches no
  // item.
  types.Class<UIControllerOper>("GameFrameWork.UIControllerOper")
      .Field("name", &UIControllerOper::name)
      .Property("selectedIndex", &UIControllerOper::selectedIndex, &UIControllerOper::SetSelectedIndex)
      .Method("Dispose", &UIControllerOper::Dispose);

  // `controllerName` has to equal the `name` of a piece in the controller that `controller` points
  // to; `PrepareAll` binds by both and logs an error when no piece has that name.
  types.Class<UIControllerItem, Component>("GameFrameWork.UIControllerItem")
      .Unlisted()
      .Field("controller", &UIControllerItem::controller, kStored)
      .Field("controllerName", &UIControllerItem::controllerName, kStored)
      .Field("chosenIndexs", &UIControllerItem::chosenIndexs, kStored);
  DescribeKind<UIControllerItem_ButtonEnabled>(types, "ButtonEnabled");
  DescribeKind<UIControllerItem_Visiblity>(types, "Visiblity");
  DescribeKind<UIControllerItem_Position>(types, "Position");
  DescribeKind<UIControllerItem_Size>(types, "Size");
  DescribeKind<UIControllerItem_SpriteName>(types, "SpriteName");
  DescribeKind<UIControllerItem_WidgetColor>(types, "WidgetColor");
  DescribeKind<UIControllerItem_XUILocalizeKeyName>(types, "XUILocalizeKeyName");
}

}  // namespace motte
