/*
 * Turns a message string into bus events and changes to NPCs. `HandlerMessage()` cuts the string
 * into items, `HandleItem()` decides whether an item means fire or an NPC, and `Act()` carries out
 * an NPC's action through its animator or by switching its children. The component keeps no state
 * of its own, so items work only on the scene as they find it.
 */
#include "worldmap/city/actors/OpenAreaEventHandler.h"

#include <array>
#include <string>

#include "host/anim/Animator.h"
#include "host/core/Text.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "worldmap/city/actors/ZombieDeadFade.h"

namespace motte {
namespace {

struct FireItem {
  std::string_view name, event;
};
constexpr std::array kFireItems{FireItem{"StartFire", "StartOpenAreaFireEffect"},
                                FireItem{"EndFire", "EndOpenAreaFireEffect"}};

struct TriggerAction {
  std::string_view action, trigger;
};
constexpr std::array kTriggerActions{TriggerAction{"walk", "playWalk"}, TriggerAction{"idle", "playIdle1"},
                                     TriggerAction{"stand", "playStand"}};

void ShowChild(const SceneObject& npc, std::string_view name, bool show) {
  if (const Handle<Transform> child = npc.transform().Find(name)) child->sceneObject().SetActive(show);
}

}  // namespace

void OpenAreaEventHandler::HandlerMessage(std::string_view message) const {
  for (const std::string& item : Text::Split(message, "|")) {
    const std::vector<std::string> parts = Text::Split(item, "_");
    // Parts after the second are ignored, so "A_walk_2" acts like "A_walk", and an NPC whose name
    // contains "_" cannot be addressed.
    if (parts.size() < 2) continue;
    HandleItem(parts[0], parts[1]);
  }
}

void OpenAreaEventHandler::HandleItem(std::string_view name, std::string_view action) const {
  // The fire names are tried first, so an NPC with one of those names is not reached.
  for (const FireItem& fire : kFireItems) {
    if (name == fire.name) return EventManager::instance().SendEvent(fire.event, {}, {Value(action)});
  }
  const Handle<Transform> npc = transform().Find("npc_list/" + std::string(name));
  if (npc) Act(npc->sceneObject(), action);
}

void OpenAreaEventHandler::Act(SceneObject& npc, std::string_view action) const {
  const Handle<Animator> animator = npc.GetComponentInChildren<Animator>();
  // An NPC without an animator ignores "blood" and "dead" as well, although those two do not use
  // it.
  if (!animator) return;
  for (const TriggerAction& entry : kTriggerActions) {
    if (action == entry.action) return animator->SetTrigger(entry.trigger);
  }
  if (action == "blood") {
    ShowChild(npc, "liuxue", true);
  } else if (action == "dead") {
    ShowChild(npc, "liuxue", false);
    ShowChild(npc, "shadow", false);
    // The fade is looked for on inactive objects too. `Play()` only raises its flag; the fading
    // itself happens in that component's own frames.
    if (const Handle<ZombieDeadFade> fade = npc.GetComponentInChildren<ZombieDeadFade>(Inactive::Include)) {
      fade->Play();
    }
  }
}

}  // namespace motte
