/*
 * Registers PingManager and PingVO with the host's type descriptions. The names are strings beside
 * the member pointers, so renaming a C++ member need not change the name it is described by.
 */
#include "host/core/Describe.h"
#include "net/ping/PingManager.h"

namespace motte {

void DescribeNetPing(Types& types) {
  types.Class<PingManager, Component>("GameFrameWork.PingManager")
      .StaticProperty("instance", &PingManager::instance)
      .StaticField("TIMEOUT", &PingManager::TIMEOUT)
      .Method("StartGetIp", &PingManager::StartGetIp)
      .Method("InitExtraIP", &PingManager::InitExtraIP)
      .Method("GetPingVO", &PingManager::GetPingVO)
      .Method("DestroyPingList", &PingManager::DestroyPingList)
      .Property("ipAllString", &PingManager::ipAllString)
      .Field("updateTime", &PingManager::updateTime)
      .Field("allPing", &PingManager::allPing)
      .Field("cacheList", &PingManager::cacheList);

  // GetPingVO hands these records out and cacheList holds them, so their members need names too.
  types.Class<PingVO>("GameFrameWork.PingVO")
      .Unlisted()
      .Method("Init", &PingVO::Init)
      .Method("ToUploadString", &PingVO::ToUploadString)
      .Method("isPingOut", &PingVO::isPingOut)
      .Field("ip", &PingVO::ip)
      .Field("time", &PingVO::time);
}

}  // namespace motte
