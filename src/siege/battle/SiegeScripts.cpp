/*
 * Carries news from the native battle to the scripts, as bus events or direct calls into a script
 * module, and finds the script table that stands for an object.
 */
#include "siege/battle/SiegeScripts.h"

#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "lib/script/GameGlobalData.h"
#include "ui/scripted/LuaItems.h"

namespace motte {

Value ScriptSelfOf(const SceneObject& object) {
  const Handle<LuaItems> item = object.GetComponent<LuaItems>();
  // Callers must expect an empty value here.
  return item ? Value(item->luaTable()) : Value();
}

void SendSiegeEvent(const Value& sender, std::string_view id) {
  std::string eventType = "SiegeEventType_";
  eventType += id;
  EventManager::instance().SendEvent(eventType, sender);
}

void ReportTroopDead(const Value& troop) {
  GameGlobalData::instance().callLuaFun("SiegeBattleControler", "TroopDead", troop);
}

}  // namespace motte
