/*
 * Runs the view manager inside a loaded sniper scene, mostly through the script interface that
 * panels use. Views open over several frames, so the tests request one, run frames, and then read
 * the names under the view canvas and the counters kept by the script modules. Closing, disposing
 * or failing in between must leave neither a view nor a blocked path behind. The last test covers
 * the fade, the background camera and the other canvases.
 */
#include "host/canvas/CanvasGroup.h"
#include "host/scene/SceneObject.h"
#include "sniper/SniperGame.h"
#include "sniper/scene/SniperGameManager.h"
#include "sniper/scene/SniperSceneLoading.h"
#include "sniper/views/LuaBaseBehaviour.h"
#include "sniper/views/UIManager.h"

namespace motte::test {
namespace {

// Opens the bundles, loads the scene and leaves the globals `UI`, `Home`, `Shop` and `ViewsUnder`
// for the scripts of the tests.
class UIManagerTest : public SniperGame {
 protected:
  UIManagerTest() {
    OpenSceneBundles();
    SniperSceneLoading::LoadSniperScene("SniperScene", [] {});
    // `UIManager.Instance` is read just below, so the scene needs its frames first.
    RunFrames(2);
    lua.Run(R"(
      UI = Vantrel_Core.UIManager.Instance
      Home, Shop = View("HomePanel"), View("Shop")
      function ViewsUnder(canvas)
        local names = {}
        for index = 0, canvas.childCount - 1 do names[#names + 1] = canvas:GetChild(index).sceneObject.name end
        return table.concat(names, ",")
      end)");
  }
};

TEST_F(UIManagerTest, OpensAViewBoundToItsModuleOncePerPath) {
  // The object keeps the last part of the path as given, so one view is `HomePanel.prefab` and the
  // other `Shop`, while the module is required without the ending. The arguments reach the panel
  // as one flat list: the view, then the positional values, then the named one, four entries for
  // `Shop` and one for the home panel. An open view is updated exactly once a frame.
  lua.Run(R"(
    Vantrel_Core.SniperGameManager.Instance:GoHome()
    Vantrel_Core.SniperGameManager.Instance:GoHome()
    local opened
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop", {"gold", "gems", tab = "offers"}, function(view) opened = view end)
    expect(ViewsUnder(UI:GetViewCanvas()), "")
    frames(3)
    expect(ViewsUnder(UI:GetViewCanvas()), "HomePanel.prefab,Shop")
    expect(table.concat(required, ","), "HomePanel,Shop")
    expect(opened.name, "Shop")
    expect(#panels, 2)
    expect(#panels[1], 1) expect(panels[1][1].name, "HomePanel.prefab")
    expect(#panels[2], 4) expect(panels[2][1], opened) expect(panels[2][2], "gold") expect(panels[2][3], "gems")
    expect(panels[2][4], "offers")
    expect(Shop.updates > 0, true)
    local updates = Shop.updates
    frames(2)
    expect(Shop.updates, updates + 2)
  )");
  // Both requests for the home panel are logged, in the line that ends right after the path. The
  // line with the parameters appears once, because the second request goes no further.
  EXPECT_EQ(log.Count(">>> UIManager >> OpenView > path:Scenes/Sniper/UI/Panels/HomePanel.prefab\n"), 2);
  EXPECT_EQ(log.Count(">>> UIManager >> OpenView > path:Scenes/Sniper/UI/Panels/HomePanel.prefab, pams:"), 1);
}

TEST_F(UIManagerTest, TheEnvironmentLightIsAFlatGreyOrTheSkyboxs) {
  // The flat mode is set first, so the second call has something to undo.
  lua.Run(R"(
    UI:SetEnvironmentLightingSetting(true)
    expect(Host.SceneLighting.ambientMode, Host.AmbientMode.Flat)
    expect(Host.SceneLighting.ambientColors[2], Host.Color(180 / 255, 180 / 255, 180 / 255, 1))
    UI:SetEnvironmentLightingSetting(false)
    expect(Host.SceneLighting.ambientMode, Host.AmbientMode.Skybox)
  )");
}

TEST_F(UIManagerTest, ClosesViewsAndReleasesWhatCloseViewClosed) {
  // The callback of `CloseView` runs within the call, and only if the path was open; the view
  // itself is gone a frame later. A second close of the same path therefore leaves `closed` at 1.
  // `Shop.destroyed` reaches 2 because the view was opened anew before `CloseAllView`.
  lua.Run(R"(
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop")
    UI:OpenView("Scenes/Sniper/UI/Panels/HomePanel.prefab")
    frames(3)
    local closed = 0
    UI:CloseView("Scenes/Sniper/UI/Panels/Nothing", function() closed = closed + 1 end)
    expect(closed, 0)
    UI:CloseView("Scenes/Sniper/UI/Panels/Shop", function() closed = closed + 1 end)
    expect(closed, 1)
    frames(1)
    expect(ViewsUnder(UI:GetViewCanvas()), "HomePanel.prefab")
    expect(Shop.destroyed, 1)
    UI:CloseView("Scenes/Sniper/UI/Panels/Shop", function() closed = closed + 1 end)
    expect(closed, 1)

    UI:OpenView("Scenes/Sniper/UI/Panels/Shop")
    frames(3)
    UI:CloseAllView()
    frames(1)
    expect(ViewsUnder(UI:GetViewCanvas()), "")
    expect(Home.destroyed, 1)
    expect(Shop.destroyed, 2)
    -- The register is empty, so the same path opens again.
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop")
    frames(3)
    expect(ViewsUnder(UI:GetViewCanvas()), "Shop")
  )");
}

TEST_F(UIManagerTest, AViewThatFailsOrVanishesDoesNotBlockItsPath) {
  // Two failures come first: a view whose module is missing and an asset that is no template. Once
  // the module is back, the same path must open, so the failed attempt may not stay registered.
  // The same holds for a view destroyed directly, without `CloseView`.
  lua.Run(R"(
    Views.Shop = nil
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop")
    UI:OpenView("Scenes/Sniper/Sky.png")
    frames(3)
    expect(ViewsUnder(UI:GetViewCanvas()), "")
    Views.Shop = Shop
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop")
    frames(3)
    expect(ViewsUnder(UI:GetViewCanvas()), "Shop")

    -- Destroyed by other means, it is no longer open.
    UI:GetViewCanvas():GetChild(0).sceneObject:Destroy()
    frames(1)
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop")
    frames(3)
    expect(ViewsUnder(UI:GetViewCanvas()), "Shop")
  )");
  EXPECT_EQ(log.Count("The view Shop has no script"), 1);
  EXPECT_EQ(log.Count("Scenes/Sniper/Sky.png is no template"), 1);
}

TEST_F(UIManagerTest, ClosingCancelsAViewThatIsStillLoading) {
  // No frame runs between opening and closing, so both views are still loading. The callbacks add
  // 1, 10 and 100, so a wrong total would show which of them ran. Closing a view that is still
  // loading does not call the closing callback either, and no module is required.
  lua.Run(R"(
    local opened = 0
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop", nil, function() opened = opened + 1 end)
    UI:CloseView("Scenes/Sniper/UI/Panels/Shop", function() opened = opened + 10 end)
    UI:OpenView("Scenes/Sniper/UI/Panels/HomePanel.prefab", nil, function() opened = opened + 100 end)
    UI:CloseAllView()
    frames(3)
    expect(opened, 0)
    expect(ViewsUnder(UI:GetViewCanvas()), "")
    expect(#required, 0)
  )");
}

TEST_F(UIManagerTest, DisposingCancelsAViewThatIsStillLoading) {
  // The frames after `Dispose` give the pending load its chance to finish; its callback must stay
  // silent although the manager is gone.
  lua.Run(R"(
    local opened = 0
    UI:OpenView("Scenes/Sniper/UI/Panels/Shop", nil, function() opened = opened + 1 end)
    UI:Dispose()
    frames(3)
    expect(opened, 0)
    expect(Vantrel_Core.UIManager.Instance, nil)
    expect(Host.Object.IsAlive(UI), false)
    expect(#required, 0)
  )");
}

TEST_F(UIManagerTest, AViewThatEndsWithTheApplicationDoesNotCallItsModule) {
  lua.Run(R"(UI:OpenView("Scenes/Sniper/UI/Panels/Shop") frames(3))");
  const Handle<LuaBaseBehaviour> view =
      UIManager::Instance()->GetViewCanvas()->GetChild(0).GetComponent<LuaBaseBehaviour>();
  ASSERT_TRUE(view);
  // With `isQuit` set, `Close` still destroys the view, so the handle tests false a frame later,
  // but the module's counter stays at 0.
  view->isQuit = true;
  view->Close();
  RunFrames();
  EXPECT_FALSE(view);
  EXPECT_EQ(lua.Run("return Shop.destroyed == 0"), Value(true));
}

TEST_F(UIManagerTest, FadesInAndMovesTheBackgroundCamera) {
  const Handle<CanvasGroup> group = UIManager::Instance()->GetComponent<CanvasGroup>();
  ASSERT_TRUE(group);
  // The fade is still under way after the two frames of the fixture.
  EXPECT_LT(group->alpha, 1);
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(group->alpha, 1);

  // Angles are rounded before they are compared, and a turn of -30 degrees reads back as 330. One
  // frame into the move the camera must be strictly between the ends, which rules out a jump. The
  // launch canvas resets the badge's scale from 3 to 1; the background canvas keeps its world
  // position.
  lua.Run(R"(
    local camera = Host.SceneObject.Find("UIManager/BgCamera").transform
    UI:SetBgCameraTransformInfo(Host.Vector3(1, 2, 3), Host.Vector3(0, 90, 0))
    expect(camera.position, Host.Vector3(1, 2, 3))
    expect(math.floor(camera.eulerAngles.y + 0.5), 90)
    UI:BgCameraAnim(Host.Vector3(0, 0, 10), Host.Vector3(0, -30, 0), 0.5)
    frames(1)
    expect(camera.localPosition.z > 3 and camera.localPosition.z < 10, true)
    frames(20)
    expect(camera.localPosition, Host.Vector3(0, 0, 10))
    expect(math.floor(camera.localEulerAngles.y + 0.5), 330)
    UI:SetBgCameraActive(false)
    expect(camera.sceneObject.activeSelf, false)

    local badge = Host.SceneObject("Badge").transform
    badge.localScale = Host.Vector3(3, 3, 3)
    UI:AddViewToLaunchCanvas(badge)
    expect(badge.parent.sceneObject.name, "LaunchCanvas")
    expect(badge.localScale, Host.Vector3(1, 1, 1))
    badge.position = Host.Vector3(5, 0, 0)
    UI:AddViewToBgCanvas(badge)
    expect(badge.parent.sceneObject.name, "BgCanvas")
    expect(badge.position, Host.Vector3(5, 0, 0))
  )");
}

}  // namespace
}  // namespace motte::test
