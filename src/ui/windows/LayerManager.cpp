/*
 * Links the named layer roots of the scene to their starting depths. One table serves both
 * directions: init fills the handles by name, and GetDepth finds the depth for a handle.
 */
#include "ui/windows/LayerManager.h"

namespace motte {
namespace {

constexpr struct {
  // A pointer to member, so a new layer needs a handle in the class and one row here.
  Handle<SceneObject> LayerManager::* root;
  std::string_view name;
  int depth;
} kLayers[] = {
    {&LayerManager::LAYER_POOL, "Layer_Pool", 0},       {&LayerManager::SCENE, "Layer_SCENE", 100'000},
    {&LayerManager::HUD, "Layer_HUD", 200'000},         {&LayerManager::MENU, "Layer_MENU", 400'000},
    {&LayerManager::UI, "Layer_UI", 500'000},           {&LayerManager::TOP_UI, "Layer_TOP_UI", 600'000},
    {&LayerManager::EFFECT, "Layer_EFFECT", 700'000},   {&LayerManager::GUIDE, "Layer_GUIDE", 800'000},
    {&LayerManager::LOADING, "Layer_LOADING", 900'000}, {&LayerManager::TIPS, "Layer_TIPS", 1'000'000},
};

}  // namespace

void LayerManager::init() {
  for (const auto& layer : kLayers) this->*layer.root = SceneObject::Find(layer.name);

  // A backdrop that an earlier call has hidden cannot be found again.
  if (const Handle<SceneObject> backdrop = SceneObject::Find("ScreenShotBG")) SCREENSHOOT_BG = backdrop;
  if (!SCREENSHOOT_BG) return;
  const Handle<Transform> still = SCREENSHOOT_BG->transform().Find("Texture");
  SCREENSHOOT_TEXTURE = still ? &still->sceneObject() : nullptr;
  SCREENSHOOT_BG->SetActive(false);
}

int LayerManager::GetDepth(Handle<SceneObject> layer) const {
  const auto* found = std::ranges::find_if(kLayers, [&](const auto& each) { return this->*each.root == layer; });
  // An empty handle would equal the first root that was not found; testing layer makes it give 0
  // instead of, say, GUIDE's 800,000.
  return layer && found != std::end(kLayers) ? found->depth : 0;
}

}  // namespace motte
