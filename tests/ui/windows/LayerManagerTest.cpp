/*
 * A small tree of named layer objects is built, and `LayerManager` must find them by name and give
 * each its base depth.
 */
#include "host/scene/SceneObject.h"
#include "support/Testing.h"
#include "ui/windows/LayerManager.h"

namespace motte::test {
namespace {

TEST(LayerManagerTest, RootsAreFoundAgainAfterTheBackdropIsHidden) {
  const auto root = SceneObject::Create("UI Root");
  for (const char* name : {"Layer_Pool", "Layer_HUD", "Layer_MENU", "Layer_TIPS"}) {
    SceneObject::Create(name, root->transform());
  }
  const auto backdrop = SceneObject::Create("ScreenShotBG", root->transform());
  const auto still = SceneObject::Create("Texture", backdrop->transform());
  LayerManager& layers = LayerManager::instance();

  // `init` hides the backdrop, so the second round has to find it, and the texture below it, while
  // inactive. "Layer_UI" is left out on purpose: its handle stays empty, and both an empty layer
  // and an object that is no layer have depth 0.
  for (int round = 0; round < 2; ++round) {
    layers.init();
    EXPECT_EQ(layers.SCREENSHOOT_BG, backdrop);
    EXPECT_EQ(layers.SCREENSHOOT_TEXTURE, still);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_FALSE(layers.UI);
    const std::pair<Handle<SceneObject>, int> depths[] = {
        {layers.LAYER_POOL, 0}, {layers.HUD, 200'000}, {layers.MENU, 400'000}, {layers.TIPS, 1'000'000}, {root, 0},
        {layers.UI, 0},
    };
    for (const auto& [layer, depth] : depths) EXPECT_EQ(layers.GetDepth(layer), depth) << (layer ? layer->name : "");
  }
}

}  // namespace
}  // namespace motte::test
