#pragma once

#include "resources/loading/AssetManager.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"

namespace motte::test {

/// A sniper scene with the two managers and the canvases of the views.
inline constexpr const char* kSniperScene = R"({"objects": [
    {"name": "GameManager", "components": [{"class": "SniperGameManager"}]},
    {"name": "UIManager", "components": [{"class": "UIManager"}], "children": [
      {"name": "LaunchCanvas"},
      {"name": "ViewCanvas", "components": [{"class": "Canvas"}, {"class": "CanvasScaler"}]},
      {"name": "BgCanvas"},
      {"name": "BgCamera"}]}]})";

/// A packed game with a sniper scene, a scene of another mode, a target, a texture and two views, and the real Lua
/// runtime, whose main table's "SniperUiBase" requires the views' modules from the global `Views` and notes each
/// `initPanel` list in the global `panels`.
class SniperGame : public Test {
 protected:
  SniperGame() {
    game.config = GameFolder::kPlainBundles;
    game.PackAndOpen();
    StartAssetLoading();
    lua.Run(R"(
      Views, panels, required = {}, {}, {}
      Main.SniperUiBase = {
        require = function(self, name) required[#required + 1] = name; return Views[name] end,
        initPanel = function(self, list) panels[#panels + 1] = list end}
      function View(name)
        local module = {updates = 0, destroyed = 0}
        function module.update(self) self.updates = self.updates + 1 end
        function module.destroy(self) self.destroyed = self.destroyed + 1 end
        Views[name] = module
        return module
      end)");
  }

  /// Opens the bundles of the two scenes, as the scripts do before they enter one.
  void OpenSceneBundles() {
    int answered = 0;
    for (const char* path : {"Scenes/Sniper/SniperScene.scene", "Scenes/City.scene"}) {
      AssetManager::LoadAsset(path, [&](const Value&, const Value&) { ++answered; });
    }
    ASSERT_TRUE(RunUntil([&] { return answered == 2; }));
  }

  GameFolder game{{{"ResourcesData/Scenes/Sniper/SniperScene.scene", kSniperScene},
                   {"ResourcesData/Scenes/City.scene", R"({"objects": [{"name": "Street"}]})"},
                   {"ResourcesData/Scenes/Sniper/Target.prefab", R"({"children": [{"name": "Head"}]})"},
                   {"ResourcesData/Scenes/Sniper/Sky.png", PngOf(2, 2)},
                   {"ResourcesData/Scenes/Sniper/UI/Panels/HomePanel.prefab", R"({"layer": 5})"},
                   {"ResourcesData/Scenes/Sniper/UI/Panels/Shop.prefab", R"({"layer": 5})"}}};
  ScriptRuntime lua;
  LogCapture log;
};

}  // namespace motte::test
