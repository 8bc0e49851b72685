#include "host/assets/BuiltinResources.h"
#include "support/GameFolder.h"
#include "support/Testing.h"
#include "ui/templates/UITemplateWindowMeta.h"

namespace motte::test {
namespace {

TEST(UITemplateMetaTest, MetadataAndMarksLoad) {
  const GameFolder game({{"ResourcesData/LuaScript/GameLuaMain.lua", "function main() return {} end"},
                         {"Resources/Shop.prefab", R"({"components": [
      {"class": "UITemplate"}, {"class": "UITemplateControler", "uiTemplateMetaPath": "ShopMeta"}]})"},
                         {"Resources/ShopMeta.asset", R"({"class": "UITemplateWindowMeta",
      "uiTemplateMap": {"_keys": ["Buy"], "_values": [{"headName": "Button", "index": 2}]},
      "uiCustomTemplateMap": {"_keys": ["Buy"], "_values": [{
        "componentIndexMap": {"_keys": [4, 1], "_values": ["UISprite", "UILabel"]},
        "deleteComponentMap": {"_keys": [1], "_values": ["UILabel"]},
        "propertyControlParm": {"_keys": ["UISprite"], "_values": [{"_keys": ["width"], "_values": [true]}]}}]}})"}});
  game.PackAndOpen();
  EXPECT_TRUE(BuiltinResources::LoadTemplate("Shop"));
  const Ref<UITemplateWindowMeta> meta = BuiltinResources::Load("ShopMeta").As<UITemplateWindowMeta>();
  EXPECT_EQ(meta->uiTemplateMap->Get("Buy")->GUID(), "Button@2");

  const UITemplateItemMeta& item = *meta->uiCustomTemplateMap->Get("Buy");
  EXPECT_EQ(item.GetComponentMaxIndex(), 4);
  EXPECT_TRUE(item.IsComponentTemplate(4) && item.IsDeleteTemplateComponent(1));
  EXPECT_FALSE(item.IsComponentTemplate(2) || item.IsDeleteTemplateComponent(4));
  EXPECT_FALSE(item.CanPropertyEdit("UISprite", "width"));
}

TEST(UITemplateMetaTest, AFlagChangesOnlyWhenOverridden) {
  UITemplateItemMeta item;
  EXPECT_TRUE(item.GetPropertyControl("UILabel", "text") && item.CanPropertyEdit("UILabel", "text"));
  EXPECT_TRUE(item.SetPropertyControl("UILabel", "text", false, false));
  EXPECT_FALSE(item.SetPropertyControl("UILabel", "text", true, false));
  EXPECT_FALSE(item.SetPropertyControl("UILabel", "text", false, true));
  EXPECT_TRUE(item.SetPropertyEditParm("UILabel", "text", true, true));
  EXPECT_FALSE(item.GetPropertyControl("UILabel", "text"));
  EXPECT_TRUE(item.SetPropertyControl("UILabel", "text", true, true));
  EXPECT_FALSE(item.CanPropertyEdit("UILabel", "text"));
}

TEST(UITemplateMetaTest, ACopyMergesOrReplacesAndSharesNothing) {
  UITemplateItemMeta source;
  source.isControlAll = false;
  source.SetPropertyControl("UILabel", "text", false, false);
  UITemplateItemMeta item;
  item.SetPropertyControl("UILabel", "color", false, false);
  item.componentIndexMap->Add(3, "UILabel");

  item.CopyTemplateToMe(source, false);
  EXPECT_FALSE(item.isControlAll || item.GetPropertyControl("UILabel", "text") ||
               item.GetPropertyControl("UILabel", "color"));
  item.CopyTemplateToMe(source, true);
  EXPECT_TRUE(item.GetPropertyControl("UILabel", "color"));
  EXPECT_EQ(item.GetComponentMaxIndex(), 0);
  item.SetPropertyControl("UILabel", "text", true, true);
  EXPECT_FALSE(source.GetPropertyControl("UILabel", "text"));
}

}  // namespace
}  // namespace motte::test
