/*
 * Registers the server clock with the script host, so that scripts can feed it, read it and hook
 * into its tick through the one shared `instance`.
 */
#include "host/core/Describe.h"
#include "net/clock/ServerTimeManager.h"

namespace motte {

void DescribeNetClock(Types& types) {
  // `Defaults` belongs to the method before it: scripts may leave out `parm` of
  // `AddTimeCountEvent`.
  types.Class<ServerTimeManager>("GameFrameWork.ServerTimeManager")
      .StaticProperty("instance", &ServerTimeManager::instance)
      .Property("curTime", &ServerTimeManager::curTime)
      .Method("UpdateTime", &ServerTimeManager::UpdateTime)
      .Method("InitTime", &ServerTimeManager::InitTime)
      .Method("AddTimeCountEvent", &ServerTimeManager::AddTimeCountEvent)
      .Defaults(nullptr)
      .Method("RemoveTimeCountEvent", &ServerTimeManager::RemoveTimeCountEvent)
      .Field("updateTime", &ServerTimeManager::updateTime);
}

}  // namespace motte
