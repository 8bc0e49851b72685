#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "lib/script/LuaRuntime.h"
#include "resources/localization/XLocalizationTextPath.h"
#include "support/InteractiveUI.h"
#include "support/ScriptRuntime.h"
#include "support/ScriptedGame.h"
#include "ui/scripted/LuaBuildItems.h"
#include "ui/scripted/LuaWindows.h"
#include "worldmap/city/camera/SceneMove.h"

namespace motte::test {
namespace {

/// `Recorder(name, hooks)` makes a table that notes each call of those hooks, and `heard()` gives the notes so far.
constexpr std::string_view kRecorder = R"lua(
  local notes = {}
  function note(text, ...)
    local words = {...}
    for i = 1, select("#", ...) do words[i] = type(words[i]) == "userdata" and "*" or tostring(words[i]) end
    notes[#notes + 1] = text .. "(" .. table.concat(words, ",") .. ")"
  end
  function heard()
    local text = table.concat(notes, " ")
    notes = {}
    return text
  end
  function Recorder(name, hooks)
    local recorder = {}
    for hook in hooks:gmatch("%S+") do
      recorder[hook] = function(self, ...) expect(self, recorder) note(name .. hook, ...) end
    end
    return recorder
  end
)lua";

Program::Outcome PlayWithWindow(std::string_view story) {
  constexpr std::string_view kPrelude = R"(
    local wins, layers, Key = GameFrameWork.WinsManager.instance, GameFrameWork.LayerManager.instance, "UI/Shop.prefab"
    local function opened(data)
      local window
      wins:OpenWin(Key, layers.GUIDE, data, function(each) window = each end, "param")
      await(function() return window end)
      frames(2)
      return window
    end
  )";
  const char* window = R"({"components": [
    {"class": "UIPanel"}, {"class": "LuaWindows", "luaPath": "LuaScript/Shop.lua", "delayClose": 0.1}], "children": [
    {"name": "A", "components": [{"class": "LuaItems", "luaPath": "LuaScript/ItemA.lua"}]},
    {"name": "B", "active": false, "components": [{"class": "LuaItemsParams", "luaPath": "LuaScript/ItemB.lua"}]},
    {"name": "Title", "components": [{"class": "UILabel"}, {"class": "XUILocalize", "fileName": "Shop", "key": "title"}]}
  ]})";
  const char* script = R"(function main()
    local shop = Recorder("", [[Awake InitWins OpenWins UpdateWins GUpdateWins AddEvent RemoveEvent DelayRemove Remove
                                ShowWin HideWin OnLocalize Dispose]])
    function shop:StartWindow(window) note("StartWindow", window) return 7 end
    function shop:Update() self.updates = (self.updates or 0) + 1 end
    return shop
  end)";
  return ScriptedGame(
             std::string(kRecorder).append(kPrelude).append(story),
             {{"ResourcesData/UI/Shop.prefab", window},
              {"ResourcesData/LuaScript/Shop.lua", script},
              {"ResourcesData/LuaScript/ItemA.lua",
               R"(function main() return Recorder("A.", "Awake StartItem OpenWins OnLocalize OnDestroy") end)"},
              {"ResourcesData/LuaScript/ItemB.lua",
               R"(function main() return Recorder("B.", "Awake OpenWins OnLocalize Dispose") end)"},
              {"ResourcesData/GameData/language_F/en/Shop.txt", "KEY,Text\ntitle,Shop\n"},
              {"ResourcesData/GameData/language_F/zh-CN/Shop.txt", "KEY,Text\ntitle,商店\n"}})
      .Play();
}

TEST(LuaWindowsTest, TheHooksOfAWindowsLifeArriveInOrder) {
  EXPECT_THAT(PlayWithWindow(R"lua(
    local window = opened("one")
    expect(heard(), "Awake(*) A.Awake(*) InitWins() StartWindow(*) A.OpenWins(one,param) B.OpenWins(one,param) " ..
                    "OpenWins(one,param) AddEvent() A.StartItem(*)")
    local shop = window._luaInstance
    local function isUpdated()
      local before = shop.updates
      frames(3)
      return shop.updates ~= before
    end
    assert(isUpdated())

    wins:UpdateOneWins(7, 3, "x") wins:UpdateOneWins(8, 3, "y") wins:updateAllWin("gold", 5)
    wins:HideWin(Key) wins:ShowWin(Key, "again")
    expect(heard(), "UpdateWins(7,3,x) GUpdateWins(gold,5) HideWin() ShowWin(again)")

    wins:CloseWin(Key, false, "bye")
    frames(10)
    expect(heard(), "DelayRemove() RemoveEvent() Remove(bye)")
    assert(not isUpdated())

    opened(nil)
    expect(heard(), "A.OpenWins(nil,param) B.OpenWins(nil,param) OpenWins(nil,param) AddEvent()")
    assert(isUpdated())

    wins:KillAllWin()
    expect(window._luaInstance, nil)
    frames(1)
    expect(heard(), "RemoveEvent() Remove() B.Dispose() Dispose() A.OnDestroy()")
  )lua"),
              EndsWell());
}

TEST(LuaWindowsTest, TheLanguageChangesUnderAnOpenWindow) {
  EXPECT_THAT(PlayWithWindow(R"lua(
    local title = opened():getChild("Title"):GetComponent("UILabel")
    expect(title.text, "Shop")
    heard()
    GameFrameWork.XLocalizationManager.instance:ChangeLg("zh-CN")
    expect(heard(), "A.OnLocalize() B.OnLocalize() OnLocalize() A.OnLocalize(*)")
    expect(title.text, "商店")
  )lua"),
              EndsWell());
}

/// The script at "Made.lua" gives the global `made`.
struct ScriptedObjectTest : Test {
  ScriptedObjectTest() { lua.Run(kRecorder); }

  /// On an inactive object, which is the global `object`; the component is the global `it`.
  template <class T>
  T& Prepare(std::string_view script) {
    lua.Run(script);
    const Handle<SceneObject> object = SceneObject::Create();
    object->SetActive(false);
    T& component = *object->AddComponent<T>();
    component.luaPath = "Made.lua";
    lua.Set("object", object);
    lua.Set("it", component);
    return component;
  }
  std::string Heard() { return lua.Run("return heard()").AsText(); }

  ScriptRuntime lua{{{"Made.lua", "function main() return made end"}, {"Plain.lua", "return made"}}};
  LogCapture log;
};

TEST_F(ScriptedObjectTest, OnlyTheLastOpenBeforeTheFirstFrameArrives) {
  auto& window = Prepare<LuaWindows>(R"(made = Recorder("", "StartWindow OpenWins AddEvent GUpdateWins"))");
  window.luaItemsAutoActive = true;
  const auto hidden = SceneObject::Create("Hidden", window.transform());
  hidden->SetActive(false);
  hidden->AddComponent<LuaItems>();
  lua.Run("object:SetActive(true) it:OpenWins(1, nil) it:AddEvent() it:GUpdateWins('x', nil) it:OpenWins(2, nil)");
  EXPECT_TRUE(window.isAlive() && hidden->activeSelf());

  RunFrames();
  EXPECT_EQ(Heard(), "StartWindow(*) OpenWins(2,nil) AddEvent()");
  EXPECT_EQ(window.winUpdateId, -1);
  EXPECT_EQ(log.Count("缺少了窗口打开的参数： luaPath:Made.lua"), 1);
}

TEST_F(ScriptedObjectTest, AScriptWithoutMainMayReturnItsTableItself) {
  Prepare<LuaWindows>("made = Recorder('window.', 'Awake')");
  lua.Run("it.luaPath = 'Plain.lua' object:SetActive(true)");
  Prepare<LuaItems>("made = Recorder('item.', 'Awake')");
  lua.Run("it.luaPath = 'Plain.lua' object:SetActive(true)");
  EXPECT_EQ(Heard(), "window.Awake(*) item.Awake(*)");
}

TEST_F(ScriptedObjectTest, AFaultyScriptLeavesItsWindowUnstarted) {
  for (const auto& [script, failure] : {std::pair{"made = 5", "not a table"},
                                        {"made = Recorder('', 'OpenWins')", "no function StartWindow"},
                                        {"made = Recorder('', 'OpenWins') made.StartWindow = 5", "function"}}) {
    const LogCapture own;
    Prepare<LuaWindows>(script).RealShowWin();
    RunFrames();
    lua.Run("it:OpenWins(nil, nil)");
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(own.text(), HasSubstr(failure));
  }
}

TEST_F(ScriptedObjectTest, AnItemIsInTheUpdateListsWhileItIsEnabled) {
  Prepare<LuaItems>(R"(
    made = Recorder("", "Awake StartItem OnEnable OnDisable OnDestroy Update LateUpdate TweenEvent WidgetTweenEvent")
    made.FixedUpdate = "no function"
    for _, name in ipairs{"AddUpdate", "AddFixedUpdate", "AddLateUpdate", "RemoveUpdate", "RemoveLateUpdate"} do
      Main[name .. "Fun"] = function(first, second) note(name, type(first), second == made) end
    end
  )");
  LuaRuntime::CacheMainFunctions();
  lua.Run("object:SetActive(true) frames(2) it:TweenEvent('end') it:WidgetTweenEvent(1, 2)");
  EXPECT_EQ(Heard(),
            "Awake(*) OnEnable(*) AddUpdate(function,true) AddLateUpdate(function,true) StartItem(*) TweenEvent(end) "
            "WidgetTweenEvent(1,2)");
  EXPECT_TRUE(LuaSvr::cacheLuaBytes.contains("Made.lua"));

  lua.Run("object:DestroyNow()");
  EXPECT_EQ(Heard(),
            "RemoveUpdate(table,false) RemoveLateUpdate(table,false) OnDisable(*) RemoveUpdate(function,true) "
            "RemoveLateUpdate(function,true) OnDestroy()");
}

TEST_F(ScriptedObjectTest, AnItemThatSwitchesItselfOffIsNotUpdated) {
  Prepare<LuaItems>("made = Recorder('', 'Update') function made:OnEnable() object:SetActive(false) end");
  lua.Run("object:SetActive(true) Main.Update()");
  EXPECT_EQ(Heard(), "");
}

TEST_F(ScriptedObjectTest, ParametersEndWithTheShorterOfTheirTwoLengths) {
  Prepare<LuaItems>("");
  lua.Run(R"(
    it.parmasList = {"a", "b", "c"}
    it.paramsLen = 2
    expect(it:GetParamsIndex(1), "b") expect(it:GetParamsIndex(2), "")
    it.paramsLen = 9
    expect(it:GetParamsIndex(2), "c") expect(it:GetParamsIndex(3), "")
    fails("no parameter", it.GetParamsIndex, it, -1)
  )");
}

TEST_F(ScriptedObjectTest, ACityObjectIgnoresThePointerOverTheUIAndWhileTheViewMoves) {
  const InteractiveUI ui;
  ui.AddTarget({100, 100, 20, 20});
  ui.MoveTo({0, 0});
  auto& building = Prepare<LuaBuildItems>("made = Recorder('', 'OnMouseClick OnMouseDown OnMouseUp OnMouseOut')");
  lua.Run("it:OnPointerDown(nil) it:OnPointerUp(nil) it:OnPointerClick(nil) it:OnPointerExit(nil)");
  EXPECT_EQ(Heard(), "OnMouseDown(*) OnMouseUp(*) OnMouseClick(*) OnMouseOut(*)");

  lua.Run("Data.CityData = {isMove = true} it:OnPointerClick(nil) Data.CityData.isMove = false");
  SceneMove::isTouchTwo = true;
  building.OnPointerClick({});
  SceneMove::isTouchTwo = false;
  ui.MoveTo({100, 100});
  building.OnPointerClick({});
  EXPECT_EQ(Heard(), "");
}

TEST_F(ScriptedObjectTest, AToolTipKeepsTheTextsOfItsFirstClick) {
  Settings::Set("isScriptResource", "true");
  Files::Write(Roots::package + "/assets/" + XLocalizationTextPath::TablePath("Tips.txt"),
               "KEY,Text\ngold,Gold\nbuys,Buys things\n");
  const InteractiveUI ui;
  lua.Set("object", ui.AddBox(kWhite, {0, 0, 80, 40})->sceneObject());
  lua.Run(R"(
    tips = object:AddComponent("LuaToolTips")
    tips.titleFile, tips.titleKey, tips.contentFile, tips.contentKey = "Tips", "gold", "Tips", "buys"
    frames(1)
  )");
  ui.Click({35, 15});
  lua.Run("function Public:OpenCommonToolTip(tip) note('tip', tip.desc, tip.parent == object) end tips.titleKey = 'x'");
  ui.Click({45, 0});
  ui.Click({35, 15});
  EXPECT_EQ(Heard(), "tip(Gold\nBuys things,true)");
}

}  // namespace
}  // namespace motte::test
