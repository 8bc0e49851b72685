#pragma once

#include <string_view>

#include "host/scene/Component.h"

namespace motte {

/// Plays out the open-area cut-scene's messages, which its animation's events send. A message is a list of items
/// separated by "|", each a name and an action joined by "_" ("A_walk|B_dead|StartFire_3"):
/// - "StartFire" and "EndFire" raise "StartOpenAreaFireEffect" and "EndOpenAreaFireEffect" for no object in particular,
///   with the action as the argument;
/// - any other name is an NPC under "npc_list", which can "walk", "idle", "stand", "blood" and be "dead".
/// Items without an action, and actions or NPCs that are unknown, do nothing.
class OpenAreaEventHandler : public Component {
 public:
  /// Handles the items of a message in their order.
  void HandlerMessage(std::string_view message) const;

 private:
  void HandleItem(std::string_view name, std::string_view action) const;
  void Act(SceneObject& npc, std::string_view action) const;
};

}  // namespace motte
