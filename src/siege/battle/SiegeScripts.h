#pragma once

#include "host/core/Callback.h"

namespace motte::inline host {
class SceneObject;
}  // namespace motte::inline host

namespace motte {

/// How a squad, soldier or actor calls the scripts: with the script table that stands for it, `parmSelf`, first, so
/// that a script method gets its own table as its self.
template <class... Args>
using SiegeCallback = Callback<void(const Value& parmSelf, Args...)>;

/// The table of the script-bound item on the object, which stands for a soldier; none without one.
Value ScriptSelfOf(const SceneObject& object);

/// Sends "SiegeEventType_" followed by `id` on the event bus, from `sender`, with no arguments.
void SendSiegeEvent(const Value& sender, std::string_view id);

/// Tells the scripts' battle module that a squad has died: "TroopDead" of "SiegeBattleControler", with the squad.
void ReportTroopDead(const Value& troop);

}  // namespace motte
