/*
 * Lends loading signs to sprites and takes them back. AddSprite gets a sign from the pool or
 * copies the template, hangs it on the sprite and records it in `_uiDict`. CheckSprite ends the
 * wait by marking the sign finished and queueing it in `_loopCheck`; the next sweep passes it to
 * Recovery, which pools or destroys it. RemoveSprite calls Recovery directly, without the queue.
 */
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "ui/atlases/WebLoadingUI.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/windows/LayerManager.h"

namespace motte {
namespace {

constexpr size_t kPoolSize = 31;
constexpr float kLargestScale = 2;

/// A placeholder goes with the window around it, or with the pool's layer, without telling anybody.
void DropDestroyed(std::vector<Handle<WebLoadingUI>>& placeholders) {
  std::erase_if(placeholders, [](const Handle<WebLoadingUI>& each) { return !each; });
}

float ScaleFor(const WebLoadingUI& ui, const UISprite& sprite) {
  // For a sign 100 wide, a sprite of 80 by 60 gives 100 / 60, about 1.67; a shorter side of 40
  // gives 2.5, cut to 2, and one of 200 gives 0.5, raised to 1. The lower bound of 1 keeps an
  // empty sprite from dividing by zero.
  const int side = std::max(1, std::min(sprite.width(), sprite.height()));
  return std::clamp(static_cast<float>(ui.uiWidth()) / static_cast<float>(side), 1.0F, kLargestScale);
}

}  // namespace

Handle<WebLoadingUI> WebUIAtlasManager::PlaceholderOn(Handle<UISprite> sprite) const {
  const auto found = _uiDict.find(sprite);
  return found == _uiDict.end() ? nullptr : found->second;
}

void WebUIAtlasManager::AddSprite(UISprite& target) {
  // A sign that was destroyed meanwhile tests as false here, and its entry is overwritten below.
  if (const Handle<WebLoadingUI> present = PlaceholderOn(target)) return present->DoShow();
  // A sign that waits for an atlas itself would get a sign, and so on without end.
  if (target.sceneObject().GetComponentInParent<WebLoadingUI>()) return;
  const Handle<WebLoadingUI> ui = GetUI();
  if (!ui) return;

  const float scale = ScaleFor(*ui, target);
  // Recovery leaves a pooled sign under another parent, at scale zero and inactive, so all of this
  // has to be set again.
  ui->transform().SetParent(target.transform(), false);
  ui->transform().SetLocalPosition({});
  ui->transform().SetLocalScale({scale, scale, 1});
  ui->DoShow();
  ui->sceneObject().SetActive(true);
  _uiDict[target] = ui;
}

void WebUIAtlasManager::RemoveSprite(Handle<UISprite> target) {
  const auto entry = _uiDict.extract(target);
  if (!entry || !entry.mapped()) return;
  RemoveLoopCheck(entry.mapped());
  Recovery(*entry.mapped(), !target->sceneObject().activeInHierarchy());
}

void WebUIAtlasManager::CheckSprite(UISprite& target) {
  const Handle<WebLoadingUI> ui = PlaceholderOn(target);
  if (!ui) return;
  // A sprite without an atlas has nothing to wait for, so its sign goes as well.
  if (target.atlas() && !target.atlas()->CheckMaterial()) return ui->CheckShow();
  // The sign stops belonging to the sprite now, not at the sweep; a new wait before then gets
  // another sign.
  _uiDict.erase(target);
  ui->Hide();
  ui->SetState(WebLoadingUI::kFinished);
  AddToCheck(*ui);
}

Handle<WebLoadingUI> WebUIAtlasManager::GetUI() {
  DropDestroyed(_cache);
  Handle<WebLoadingUI> ui;
  if (!_cache.empty()) {
    ui = _cache.front();
    _cache.erase(_cache.begin());
  } else if (_oriUIObject && _oriUIObject->GetComponent<WebLoadingUI>()) {
    const Handle<SceneObject> copy = SceneObject::Instantiate(*_oriUIObject);
    // The copy of an inactive template must be created now, or its creation would later mark it as a stray.
    copy->SetActive(true);
    ui = copy->GetComponent<WebLoadingUI>();
    // A sweep destroys what it finds in a state up to kNew, so the copy must not stay queued from
    // its creation.
    RemoveLoopCheck(ui);
  }
  if (ui) ui->SetState(WebLoadingUI::kInUse);
  return ui;
}

void WebUIAtlasManager::Recovery(WebLoadingUI& ui, bool dispose) {
  if (dispose) return ui.sceneObject().Destroy();
  DropDestroyed(_cache);
  // A sign pooled twice would be lent to two sprites at once.
  if (std::ranges::count(_cache, Handle<WebLoadingUI>(ui)) > 0) return;
  try {
    ui.transform().SetParent(LayerManager::instance().LAYER_POOL->transform(), false);
  } catch (const Error& failure) {
    Log::Info("WebUIAtlasManager.Recovery" + MessageAndTrace(failure));
    return ui.sceneObject().Destroy();
  }
  ui.transform().SetLocalScale({});
  // With 31 signs in the pool, the next one is destroyed. Dead handles were dropped above, so they
  // take up no room.
  if (_cache.size() >= kPoolSize) return ui.sceneObject().Destroy();
  ui.sceneObject().SetActive(false);
  _cache.emplace_back(ui);
}

bool WebUIAtlasManager::AddToCheck(WebLoadingUI& ui) {
  if (std::ranges::count(_loopCheck, Handle<WebLoadingUI>(ui)) > 0) return false;
  _loopCheck.emplace_back(ui);
  return true;
}

void WebUIAtlasManager::SweepPlaceholders() {
  // The queue is emptied first, so a sign queued during the sweep waits for the next one and does
  // not disturb this loop. A sign in a state between the two tests just leaves the queue.
  for (const Handle<WebLoadingUI>& ui : std::exchange(_loopCheck, {})) {
    if (!ui) continue;
    if (ui->state() <= WebLoadingUI::kNew) ui->sceneObject().Destroy();
    if (ui->state() >= WebLoadingUI::kFinished) Recovery(*ui, !ui->sceneObject().activeInHierarchy());
  }
}

void WebUIAtlasManager::DestroyPlaceholders() {
  const auto destroy = [](const Handle<WebLoadingUI>& ui) {
    if (ui) ui->sceneObject().Destroy();
  };
  // Each container is emptied before its signs are destroyed, so a RemoveLoopCheck during the
  // destruction cannot alter the list being walked.
  std::ranges::for_each(std::exchange(_loopCheck, {}), destroy);
  for (const auto& [sprite, ui] : std::exchange(_uiDict, {})) destroy(ui);
  std::ranges::for_each(std::exchange(_cache, {}), destroy);
}

}  // namespace motte
