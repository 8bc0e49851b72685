/*
 * Runs the localization manager and its XUILocalize components on small language tables that the
 * fixture writes into the package folder. A lookup goes from file name and key to the text of the
 * current language, and then fills numbered places from parameters that are plain values or
 * references to records. The fixture's script supplies one such record, whose name depends on the
 * current language. A language switch reaches active widgets through events, while inactive ones
 * catch up when they are activated.
 */
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Preferences.h"
#include "lib/events/EventManager.h"
#include "resources/localization/XLocalization.h"
#include "resources/localization/XLocalizationManager.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/extended/ExtendLabel.h"
#include "ui/localization/XUILocalize.h"
#include "ui/toolkit/controls/UIButton.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte::test {
namespace {

// The members are built before the constructor body runs, so the script runtime and the scene
// exist when the tables are written. Tests start in zh-CN.
class LocalizationTest : public Test {
 protected:
  LocalizationTest() {
    Settings::Set("isScriptResource", "true");
    // The entries differ on purpose: `blank` has a key without a text, `order` uses its places out
    // of order and twice, and `en` lacks both.
    Write("zh-CN", "hi,你好\ngift,[&0&]送给[&1&]\nblank,\norder,[&1&][&0&][&0&]");
    Write("en", "hi,Hello\ngift,[&0&] for [&1&]");
    lua.Run(R"(
      texts = GameFrameWork.XLocalizationManager.instance
      function Data.BaseDataManager:getBaseDataLO(name, id)
        if name == "Hero" and id == 7 then return {name = texts:GetCurrentLg() == "en" and "Guan Yu" or "关羽"} end
      end)");
  }

  static void Write(const std::string& language, const std::string& entries) {
    Files::Write(Roots::package + "/assets/GameData/language_F/" + language + "/Chat.txt", "KEY,Text\n" + entries);
  }
  static Handle<XUILocalize> Localize(const Component& widget) {
    const auto localizer = widget.sceneObject().AddComponent<XUILocalize>();
    // The folder and the extension are there to be ignored, since the table is written as Chat.txt
    // in the language's own folder.
    localizer->fileName = "Some/Folder/Chat.txt";
    localizer->key = "hi";
    return localizer;
  }

  ScriptRuntime lua;
  UIScene scene;
  XLocalizationManager& manager = XLocalizationManager::instance();
};

TEST_F(LocalizationTest, TablesAreKeptUntilTheyAreCleared) {
  // Folders with either slash and repeated extensions lead to the same table, so the cache holds
  // one entry afterwards.
  for (const char* name : {"Chat", "Chat.txt.txt", "a/b\\Chat.txt"}) EXPECT_EQ(manager.GetValue(name, "hi"), "你好");
  EXPECT_EQ(manager.mLocalDice->Count(), 1);
  EXPECT_EQ(manager.GetValue("Nothing", ""), "");
  Write("zh-CN", "hi,您好");
  // The changed file goes unnoticed until the table is cleared, and the next lookup then reads it
  // again.
  EXPECT_EQ(manager.GetValue("Chat", "hi"), "你好");
  manager.ClearText("Chat.txt");
  EXPECT_EQ(manager.GetValue("Chat", "hi"), "您好");
  EXPECT_THAT([&] { manager.LoadAllLgText(); }, FailsWith("no folder"));
}

TEST_F(LocalizationTest, ScriptsFillParameters) {
  // Places are filled one parameter after another, so an inserted text is searched again: `[&1&]`
  // put in place 0 becomes B with the rest. A parameter of two parts is skipped and takes no
  // number, which makes B number 1. A record that is not found, such as Hero 8, keeps its number
  // and gives an empty text. Numbers end at 10, so `[&11&]` stays although thirteen values are
  // given.
  lua.Run(R"(
    expect(texts:GetValue("Chat", "order", {{"A"}, {2}}), "2AA")
    expect(texts:GetValue("Chat", "order", {{"[&1&]"}, {"bad", "length"}, {"B"}}), "BBB")
    expect(texts:GetValue("Chat", "gift", {{"Hero", 8, "name"}, {"Hero", 7, "name"}}), "送给关羽")
    expect(texts:GetValue("Nothing", "gift", {{1}}), nil)
    local many = {}
    for i = 0, 12 do many[i + 1] = {i} end
    expect(texts:ReplaceTextLabel("[&10&][&11&]", many), "10[&11&]")
    fails("expected a table", texts.GetValue, texts, "Chat", "gift", {"no table"})

    local shown, records = ArrayList(), ArrayList()
    texts:ReplaceTextByArr({{5}, {"Hero", 7, "name"}}, shown, records)
    texts:ParseText({{"Hero", 7, "age"}}, shown)
    expect(shown[0] .. shown[1] .. shown[2], "5关羽")
    expect(records[0].numberValue .. records[1].tableName .. records[1].id .. records[1].tableKey, "5Hero7name"))");
}

TEST_F(LocalizationTest, ASwitchReachesLabelsBetweenItsTwoEventsAndHiddenOnesLater) {
  const auto shown = scene.Add<UILabel>(), hidden = scene.Add<UILabel>();
  lua.Set("shown", Localize(*shown));
  Localize(*hidden);
  // The localizers need a frame to set their first texts, before the switch and before one label
  // is hidden.
  RunFrames();
  lua.Run(R"(shown:ChangeKeyAndReplace("gift", {{3}, {"Hero", 7, "name"}}))");
  hidden->sceneObject().SetActive(false);

  std::vector<std::string> seen;
  for (const char* event : {"CHANGE_LANGUAGE", "BEFORE_ON_LOCALIZE"}) {
    // Each handler notes the language and the label's text at its moment. Both see `en`, but at
    // CHANGE_LANGUAGE the label still has its old text, and by BEFORE_ON_LOCALIZE it has the new
    // one, with the record looked up again.
    EventManager::instance().AddHandler(
        event, [&](const auto&...) { seen.push_back(manager.GetCurrentLg() + shown->text()); });
  }
  manager.ChangeLg("en");
  EXPECT_THAT(seen, ElementsAre("en3送给关羽", "en3 for Guan Yu"));
  // An inactive label misses the switch, and its activation alone brings it up to date, without a
  // frame in between.
  EXPECT_EQ(hidden->text(), "你好");
  hidden->sceneObject().SetActive(true);
  EXPECT_EQ(hidden->text(), "Hello");

  // Back to the language that it started in, unseen.
  shown->sceneObject().SetActive(false);
  // The label last showed English, so comparing the new language with the one it began with would
  // wrongly find nothing to do.
  manager.ChangeLg("zh-CN");
  shown->sceneObject().SetActive(true);
  EXPECT_EQ(shown->text(), "3送给关羽");
}

TEST_F(LocalizationTest, ALiteralOutlastsKeysAndAGapIsNamed) {
  const auto label = scene.Add<UILabel>();
  const auto extension = label->sceneObject().AddComponent<ExtendLabel>();
  const LogCapture log;
  // Without a localizer beside it the extension has nothing to pass the text to, and it logs that
  // once.
  extension->SetText("too early");
  EXPECT_EQ(log.Count("没有加入本地化语言组件"), 1);

  const auto localizer = Localize(*label);
  extension->ChangeKey("blank");
  // A key with an empty text counts as missing. The message names the file without its folder,
  // then the key.
  EXPECT_EQ(label->text(), "missing!_Chat.txt_blank");
  extension->SetText("literal");
  // A literal holds against a later key. The call without parameters below ends that, so the next
  // change of file and key shows again.
  extension->ChangeKey("hi");
  EXPECT_EQ(label->text(), "literal");
  localizer->ReplaceTextLabel();
  extension->ChangeFileAndKey("Nothing", "hi");
  EXPECT_EQ(label->text(), "missing!_Nothing_hi");
}

TEST_F(LocalizationTest, FieldsGetADefaultTextAndButtonsANormalSprite) {
  const auto input = scene.Add<UIInput>();
  // The label belongs to the input, so its localized text must become the default text and leave
  // what was typed alone.
  input->label = scene.Add<UILabel>({}, input);
  input->SetValue("typed");
  Localize(*input->label);
  const auto button = scene.Add<UIButton>();
  const auto sprite = scene.Add<UISprite>({}, button);
  // The sprite is the button's tween target. The button sets that sprite from its own normal
  // sprite, so both names have to change together.
  button->tweenTarget = sprite->sceneObject();
  Localize(*sprite);
  RunFrames();
  manager.ChangeLg("en");

  EXPECT_EQ(input->defaultText(), "Hello");
  EXPECT_EQ(input->label->text(), "typed");
  EXPECT_EQ(sprite->spriteName(), "Hello");
  EXPECT_EQ(button->normalSprite(), "Hello");
}

}  // namespace
}  // namespace motte::test
