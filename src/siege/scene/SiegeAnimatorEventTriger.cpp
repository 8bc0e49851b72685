/*
 * Forwards the text of a clip event through SendSiegeEvent, with `trigerObj` as sender.
 */
#include "siege/scene/SiegeAnimatorEventTriger.h"

#include "host/scene/SceneObject.h"
#include "siege/battle/SiegeScripts.h"

namespace motte {

void SiegeAnimatorEventTriger::OnAnimEvent(const std::string& eventMsg) const { SendSiegeEvent(trigerObj, eventMsg); }

}  // namespace motte
