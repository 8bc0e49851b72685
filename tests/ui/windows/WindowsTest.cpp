/*
 * Window management is played through scripts in a running game, with small prefabs supplied as
 * text. A shared prelude records window events with the frame they came in, and the scripts
 * compare that record with the expected timing, or check depths, layers and kept instances.
 * `OpenWin` and `CloseWin` go through a queue that works over several frames, whereas the `Realy`
 * calls start at once, so the scripts pick one or the other depending on what they test.
 */
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// The children are listed against the order of their depths, and "One" is inactive, so that
// sorting has to reorder them and to include hidden panels.
std::string WindowWith(std::string_view members) {
  return R"({"components": [{"class": "UIPanel"}, {)" + std::string(members) + R"(}], "children": [
    {"name": "Five", "components": [{"class": "UIPanel", "depth": 5}]},
    {"name": "One", "active": false, "components": [{"class": "UIPanel", "depth": 1}]}]})";
}

/// `heard(frames)` gives the window events of those frames, each behind the count of frames before it.
Program::Outcome PlayWithWindows(std::string_view story) {
  // `heard` empties the record and restarts the count, so frame numbers are relative to the call
  // before it. `open` waits for the window and then drops the events of its opening, which leaves
  // later checks with a clean record.
  constexpr std::string_view kPrelude = R"(
    local wins, layers = GameFrameWork.WinsManager.instance, GameFrameWork.LayerManager.instance
    local A, B, Slow, Kept = "UI/A.prefab", "UI/B.prefab", "UI/Slow.prefab", "UI/Kept.prefab"
    local events, since = {}, Host.Clock.frameCount
    for _, name in ipairs{"LIFE_READY_OPEN", "LOAD", "LOAD_COMPLEGE", "LOAD_STOP", "OPEN", "LIEF_READY_CLOSE", "CLOSE", "SHOW", "HIDE"} do
      GameFrameWork.EventManager.instance:AddHandler("WINDOW_" .. name, function()
        events[#events + 1] = (Host.Clock.frameCount - since) .. ":" .. name
      end, nil, nil)
    end
    local function heard(count)
      frames(count)
      local text = table.concat(events, " ")
      events, since = {}, Host.Clock.frameCount
      return text
    end
    local function open(key, layer)
      local window
      wins:OpenWin(key, layer or layers.UI, nil, function(opened) window = opened end)
      await(function() return window end)
      heard(10)
      return window
    end
  )";
  // Scripts name the prefabs without the "ResourcesData/" prefix. Bare.prefab has no window
  // component, so that an open can fail after its load has succeeded.
  return ScriptedGame(std::string(kPrelude).append(story),
                      {{"ResourcesData/UI/A.prefab", WindowWith(R"("class": "Windows")")},
                       {"ResourcesData/UI/B.prefab", WindowWith(R"("class": "Windows")")},
                       {"ResourcesData/UI/Slow.prefab", WindowWith(R"("class": "Windows", "delayClose": 0.5)")},
                       {"ResourcesData/UI/Kept.prefab", WindowWith(R"("class": "Windows", "keepTime": -1)")},
                       {"ResourcesData/UI/Hud.prefab", WindowWith(R"("class": "HUDWindow")")},
                       {"ResourcesData/UI/Bare.prefab", "{}"}})
      .Play();
}

// A's close waits until the delayed close of Slow has ended in frame 17, and until its turn A
// still counts as showing. After an open the queue pauses: A opens in frame 2, but Slow begins
// only in frame 10. Asking for Slow twice opens it once, the second request giving just the ready
// event. A queued window already counts as open in its layer.
TEST(WindowsTest, TheQueueTakesOneStepAFrameAndFreezes) {
  EXPECT_THAT(PlayWithWindows(R"(
    local slow = open(Slow)
    open(A)
    wins:CloseWin(Slow) wins:CloseWin(A)
    assert(wins:isWindowShowing(A))
    expect(heard(30), "1:LIEF_READY_CLOSE 17:CLOSE 18:LIEF_READY_CLOSE 19:CLOSE")
    assert(not slow.sceneObject.activeSelf and not wins:isWindowShowing(A) and wins:HasInstance(A))

    wins:OpenWin(A, layers.UI) wins:OpenWin(Slow, layers.GUIDE) wins:OpenWin(Slow, layers.GUIDE)
    assert(wins:HasWinOpenInLayer(layers.GUIDE, nil) and not wins:HasWinOpenInLayer(layers.GUIDE, {Slow}))
    expect(heard(30), "1:LIFE_READY_OPEN 2:OPEN 10:LIFE_READY_OPEN 11:OPEN 12:LIFE_READY_OPEN")
    expect(wins:GetWin(Slow), slow)
    fails("传入的prefa字符串为空", wins.OpenWin, wins, "", layers.UI)
  )"),
              EndsWell());
}

// Each window in a layer gets a band of 1000 depths: 500000 for the first and 501000 for the
// second, with its panels 10 apart inside. Hiding and showing A moves it to the top and B down a
// band. The list given to `CloseWinType` names the windows to spare, so only B is closed.
TEST(WindowsTest, EachOpenWindowGetsItsOwnBandOfDepths) {
  EXPECT_THAT(PlayWithWindows(R"(
    local a, b = open(A), open(B)
    local function depths(window)
      local function depthOf(object) return object:GetComponent(UIPanel).depth end
      return table.concat({depthOf(window), depthOf(window:getChild("One")), depthOf(window:getChild("Five"))}, " ")
    end
    expect(depths(a), "500000 500010 500020") expect(depths(b), "501000 501010 501020")
    assert(wins:WinIsTopInLayer(B) and not wins:WinIsTopInLayer(A))

    wins:HideWin(A, nil) wins:ShowWin(A, nil)
    expect(heard(0), "0:HIDE 0:SHOW") expect(a.winDepth, 501000) expect(b.winDepth, 500000)
    local closed = wins:CloseWinType(layers.UI, {A})
    expect(closed.Count, 1) expect(closed[0], b) assert(not wins:CheckHasViewShow{B, "none"})
  )"),
              EndsWell());
}

// Closing with `true` drops A straight away, while B is kept until the clock has passed 300000; at
// exactly 300000 it is still there. A `keepTime` of -1 outlasts both. `KillAllWin` ends all of
// this, including Slow, which was still loading, and the ten frames after it show that the late
// load brings nothing back.
TEST(WindowsTest, AClosedWindowIsKeptUntilItIsDue) {
  EXPECT_THAT(PlayWithWindows(R"(
    local function left() wins:CheckDispose() return wins:GetWindowsByLayer(layers.UI, nil).Count end
    open(A) open(B) open(Kept)
    wins:RealyCloseWin(A, true, nil) wins:RealyCloseWin(B, false, nil) wins:RealyCloseWin(Kept, true, nil)
    expect(left(), 2)
    local clock = GameFrameWork.ServerTimeManager.instance
    clock:UpdateTime(300000) expect(left(), 2)
    clock:UpdateTime(300001) expect(left(), 1)

    local a = open(A)
    wins:RealyOpenWin(Slow, layers.UI, nil, nil, nil)
    wins:KillAllWin()
    frames(10) expect(left(), 0) assert(not Host.Object.IsAlive(a) and not wins:isWindowShowing(Slow))
  )"),
              EndsWell());
}

// Three opens come to nothing: one closed while it loads, one without a window component and one
// whose prefab does not exist. The colon in ":OPEN" matters, because "LIFE_READY_OPEN" may well be
// in the record. Opening A at the end shows that the failures have not blocked the queue.
TEST(WindowsTest, AnOpenThatIsCancelledOrFailsLeavesNothing) {
  const Program::Outcome outcome = PlayWithWindows(R"(
    wins:RealyOpenWin(A, layers.UI, nil, nil, nil) wins:RealyCloseWin(A, false, nil)
    wins:OpenWin("UI/Bare.prefab", layers.UI)
    wins:OpenWin("UI/Unknown.prefab", layers.UI)
    assert(not heard(20):find(":OPEN"))
    assert(not wins:isWindowShowing("UI/Unknown.prefab"))
    assert(not wins:HasInstance(A) and not Host.SceneObject.Find([[Bare(Clone)]]))
    open(A)
  )");
  // The failures are written to the error output and do not end the script.
  EXPECT_THAT(outcome, EndsWell());
  EXPECT_THAT(outcome.err, HasSubstr("ReadyOpen加载回调出错--prefab:UI/Bare.prefab"));
  EXPECT_THAT(outcome.err, HasSubstr("加载结果为null 请检查 prefab：UI/Unknown.prefab"));
}

// Each key is opened in one layer, cancelled by a close or by `KillAllWin`, and opened again in
// another layer while the first load may still be under way. `await` returns the first value set,
// so a callback left over from the cancelled open would show up as "cancelled", and a leftover
// window would be counted in the UI layer.
TEST(WindowsTest, AnOpenAfterACancelledOneKeepsItsOwnLayerAndCallback) {
  EXPECT_THAT(PlayWithWindows(R"(
    for key, cancel in pairs{[A] = wins.RealyCloseWin, [B] = function() wins:KillAllWin() end} do
      local called
      wins:RealyOpenWin(key, layers.UI, nil, function() called = "cancelled" end)
      cancel(wins, key)
      wins:RealyOpenWin(key, layers.GUIDE, nil, function() called = "wanted" end)
      expect(await(function() return called end), "wanted")
      frames(5) expect(wins:GetWin(key).layerType, layers.GUIDE) expect(wins:GetWindowsByLayer(layers.UI).Count, 0)
    end
  )"),
              EndsWell());
}

// The second call reuses the window of the first, so there is one open event and the later text
// wins. `click` turns a button's position into a screen point and goes through real input. The
// first button passes "mine" to the callback but leaves the window open; `Btn1` closes it. An
// alert made afterwards with the one-button call must hide `Btn1`.
TEST(WindowsTest, TheAlertIsOneWindowThatOnlyItsSecondButtonCloses) {
  EXPECT_THAT(PlayWithWindows(R"(
    local Alert, key, clicked = GameFrameWork.GameAlert, "UI/Alert/GameAlert.prefab"
    local function click(sprite)
      frames(2)
      local point = CameraManager.instance.ui_camera:WorldToScreenPoint(sprite.transform.position)
      Host.Input.Click(Host.Vector2(point.x, point.y))
      frames(6)
    end
    Alert.CallAlertWindow("first", "OK", nil, nil)
    Alert.CallAlertWindowTwo("second", "Go", function(param) clicked = param end, "mine")
    local alert = wins:GetWin(key)
    expect(heard(0), "0:OPEN") expect(alert.TxtContent.text, "second")
    click(alert.Btn) expect(clicked, "mine") assert(alert.isAlive)
    click(alert.Btn1) assert(not alert.isAlive)

    Alert.DestoryAlertWindow() frames(3)
    wins:CheckDispose()
    Alert.CallAlertWindow("third", "OK", nil, nil) frames(2)
    alert = wins:GetWin(key)
    expect(alert.TxtContent.text, "third") assert(not alert.Btn1.sceneObject.activeSelf)
  )"),
              EndsWell());
}

// The update callback of `tag` removes `other` while the HUD is going through its entries, so that
// loop has to bear a removal from within. Once its pin is destroyed, `tag` is hidden and its
// callback rests. Adding `tag` to a new pin starts the callback again without a second
// `AddHudUpdate`.
TEST(WindowsTest, HudObjectsFollowTheirPins) {
  EXPECT_THAT(PlayWithWindows(R"(
    local hud, Object = open("UI/Hud.prefab", layers.HUD), Host.SceneObject
    local pin, tag, other = Object("pin"), Object("tag"), Object("other")
    local widget, calls = tag:AddComponent(UIWidget), 0
    pin.transform.position = Host.Vector3(0, 0, 6)
    hud:AddHudUi(tag, pin.transform) hud:AddHudUi(other, pin.transform)
    hud:SetHudUiAlphaDistance(tag, widget, 17, 4)
    hud:AddHudUpdate(tag, function(step) calls = calls + step hud:RemoveHudUi(other, true) end, 1)
    frames(2)
    expect(tag.transform.localScale.x, 0.5) expect(widget.alpha, 0.25) assert(calls > 0 and not other.activeSelf)
    pin:Destroy() frames(3)
    assert(not tag.activeSelf)
    local before = calls
    frames(2) expect(calls, before)
    hud:AddHudUi(tag, other.transform) frames(2)
    assert(tag.activeSelf and calls > before)
  )"),
              EndsWell());
}

}  // namespace
}  // namespace motte::test
