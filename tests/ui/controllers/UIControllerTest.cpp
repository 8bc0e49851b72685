/*
 * Checks that a window's UIController passes its selected page on to the items attached to it. The
 * fixture packs a prefab, opens it and hands the controller to a script; the tests then change
 * pages from C++ or Lua and look at what the items did to the icon and the page object. PrepareAll
 * matters for most items: just the icon's position item is named in the controller's own list, and
 * the others are found by that call.
 */
#include "host/assets/BuiltinResources.h"
#include "support/GameFolder.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "ui/controllers/UIController.h"
#include "ui/controllers/UIControllerItem_ButtonEnabled.h"
#include "ui/controllers/UIControllerItem_Position.h"
#include "ui/controllers/UIControllerItem_Size.h"
#include "ui/controllers/UIControllerItem_SpriteName.h"
#include "ui/controllers/UIControllerItem_Visiblity.h"
#include "ui/controllers/UIControllerItem_WidgetColor.h"
#include "ui/controllers/UIControllerItem_XUILocalizeKeyName.h"
#include "ui/localization/XUILocalize.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte::test {
namespace {

// The tab controller has four pages, but each dataList is shorter, so the last page finds no
// entry. The Stray items cover a controller name that does not exist, a controller with no page
// selected, and an item with no controller set.
constexpr const char* kWindow = R"({"components": [{"class": "UIController", "controllerList": [
    {"name": "tab", "desc": ["a", "b", "c", "d"], "itemList": ["/Icon#UIControllerItem_Position"]},
    {"name": "off", "_selectedIndex": -1}]}],
  "children": [
    {"name": "Icon", "components": [
      {"class": "UISprite"}, {"class": "BoxCollider"}, {"class": "ExtendButton"},
      {"class": "UIControllerItem_ButtonEnabled", "controller": "..", "controllerName": "tab", "chosenIndexs": [0]},
      {"class": "UIControllerItem_Position", "controller": "..", "controllerName": "tab",
       "dataList": [[1, 0], [2, 0], [3, 0]]},
      {"class": "UIControllerItem_Size", "controller": "..", "controllerName": "tab", "dataList": [[9, 9], [20.9, 30.2]]},
      {"class": "UIControllerItem_SpriteName", "controller": "..", "controllerName": "tab", "dataList": ["a", "b"]},
      {"class": "UIControllerItem_WidgetColor", "controller": "..", "controllerName": "tab",
       "dataList": ["#ffffff", "#00ff00"]}]},
    {"name": "Page", "active": false, "components": [
      {"class": "XUILocalize"},
      {"class": "UIControllerItem_XUILocalizeKeyName", "controller": "..", "controllerName": "tab", "dataList": ["", "two"]},
      {"class": "UIControllerItem_Size", "controller": "..", "controllerName": "tab", "dataList": [[1, 1]]},
      {"class": "UIControllerItem_Visiblity", "controller": "..", "controllerName": "tab", "chosenIndexs": [0, 2]}]},
    {"name": "Stray", "components": [
      {"class": "UIControllerItem_Visiblity", "controller": "..", "controllerName": "lost"},
      {"class": "UIControllerItem_Visiblity", "controller": "..", "controllerName": "off"},
      {"class": "UIControllerItem_Visiblity", "controllerName": "tab"}]}]})";

class UIControllerTest : public Test {
 protected:
  // The folder must be packed and opened before the template can be loaded from it.
  UIControllerTest() {
    game.PackAndOpen();
    window = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("Window"));
    controller = window->GetComponent<UIController>();
    lua.Set("controller", controller);
  }

  SceneObject& Child(std::string_view name) const { return window->transform().Find(name)->sceneObject(); }
  float IconX() const { return Child("Icon").transform().localPosition().x; }

  // Members are built in this order and destroyed in reverse, so the game folder is there before
  // the script and the handles and outlasts them.
  GameFolder game{{{"ResourcesData/LuaScript/GameLuaMain.lua", "function main() return {} end"},
                   {"Resources/Window.prefab", kWindow}}};
  Script lua;
  Handle<SceneObject> window;
  Handle<UIController> controller;
};

TEST_F(UIControllerTest, EachKindOfItemFollowsThePage) {
  const LogCapture log;
  controller->PrepareAll();
  // Of the three Stray items, the one naming a missing controller is reported, and the object
  // stays visible. Page was authored inactive and appears because page 0 is among its chosen 0 and
  // 2.
  EXPECT_EQ(log.Count("error: item[Window(Clone)/Stray]'s controller name[lost] not found."), 1);
  EXPECT_EQ(log.Count("Controller Prepared."), 1);
  EXPECT_TRUE(Child("Page").activeSelf());
  EXPECT_TRUE(Child("Stray").activeSelf());

  lua.Run("controller:SetControllerIndex('tab', 1) expect(controller.controllerList[0].selectedIndex, 1)");
  const auto sprite = Child("Icon").GetComponent<UISprite>();
  EXPECT_EQ(IconX(), 2);
  // Sizes are whole numbers: 20.9 by 30.2 is cut down to 20 by 30, not rounded.
  EXPECT_EQ(sprite->localSize(), (Vector2{20, 30}));
  EXPECT_EQ(sprite->spriteName(), "b");
  EXPECT_EQ(sprite->color(), (Color{0, 1, 0, 1}));
  // The button item has chosen page 0 alone, so on page 1 the icon's collider is off.
  lua.Run("expect(controller.transform:Find('Icon'):GetComponent(Host.BoxCollider).enabled, false)");
  EXPECT_EQ(Child("Page").GetComponent<XUILocalize>()->key, "two");
  EXPECT_FALSE(Child("Page").activeSelf());

  controller->SetControllerIndex("tab", 2);
  EXPECT_TRUE(Child("Page").activeSelf());
  // Items of a destroyed object must be passed over at the next change. Page 3 has no entry in the
  // position list either, so the icon keeps the 3 it got from page 2.
  Child("Page").DestroyNow();
  controller->SetControllerIndex("tab", 3);
  EXPECT_EQ(IconX(), 3);
}

TEST_F(UIControllerTest, OnlyAChangeOrARefreshNotifies) {
  // Page 0 is already selected, so nothing is applied and the icon stays at its authored 0; an
  // unknown name is ignored. A refresh applies the same page and moves it to 1.
  lua.Run("controller:SetControllerIndex('tab', 0) controller:SetControllerIndex('none', 1)");
  EXPECT_EQ(IconX(), 0);
  controller->RefreshController("tab");
  EXPECT_EQ(IconX(), 1);
  Child("Icon").transform().SetLocalPosition({});
  // With -1 no page is selected, so even a refresh leaves the icon alone.
  lua.Run("controller:SetControllerIndex('tab', -1) controller:RefreshController('tab')");
  EXPECT_EQ(IconX(), 0);
}

// GetController gives the same handle each time and nil for an unknown name. It was taken before
// PrepareAll, yet setting its page also reaches the items found later.
TEST_F(UIControllerTest, AHandleKeepsAPageOfItsOwn) {
  lua.Run(R"(
    tab = controller:GetController("tab")
    expect(controller:GetController("tab"), tab)
    expect(controller:GetController("none"), nil)
    controller:PrepareAll()
    tab.selectedIndex = 1)");
  EXPECT_EQ(IconX(), 2);
  EXPECT_FALSE(Child("Page").activeSelf());
  // The controller's own index is still 0, so its refresh puts the icon back to 1 although the
  // handle stands at page 1. After the controller is destroyed the handle can be read and set, but
  // moves nothing.
  controller->RefreshController("tab");
  EXPECT_EQ(IconX(), 1);

  controller->DestroyNow();
  lua.Run("expect(tab.selectedIndex, 1) tab.selectedIndex = 2");
  EXPECT_EQ(IconX(), 1);
}

TEST_F(UIControllerTest, AuthoringKeepsTheStateForTheChosenPages) {
  const auto item = Child("Icon").GetComponent<UIControllerItem_Position>();
  item->chosenIndexs = {3};
  item->OnControllerChanged(controller->controllerList->items[0]);
  // The list grows to the controller's four pages with another {3, 0, 0}. The icon stands at 1
  // because page 0 is applied, even though the chosen list holds just 3.
  EXPECT_EQ(item->dataList, (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(IconX(), 1);

  item->chosenIndexs = {1, 5};
  EXPECT_TRUE(item->IsChanged());
  // The icon's present x of 1 is stored for pages 1 and 5. Reaching 5 lengthens the list to six,
  // and the new entry 4 between them gets the same value; entries 2 and 3 are left.
  item->OnInspectorGUI();
  EXPECT_FALSE(item->IsChanged());
  EXPECT_EQ(item->dataList, (std::vector<Vector3>{{1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 0}, {1, 0, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace motte::test
