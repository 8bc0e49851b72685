#include "host/scene/SceneObject.h"
#include "net/ping/PingManager.h"
#include "platform/PlatformManager.h"

namespace motte {

/// Gives the platform the network's ping probe.
void ConnectNet() {
  PlatformManager::addPingManager = [](SceneObject& object) { object.AddComponent<PingManager>(); };
}

}  // namespace motte
