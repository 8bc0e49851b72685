/*
 * Describes `ResManager` to the type registry as "GameFrameWork.ResManager", with `instance` as a
 * static property; each `Defaults` gives null to trailing arguments of the method named just
 * before it, so the order of the chain matters.
 */
#include "host/core/Describe.h"
#include "resources/downloads/AsynErrorVO.h"
#include "resources/downloads/AsynProgressVO.h"
#include "resources/update/ResManager.h"

namespace motte {

void DescribeResourcesUpdate(Types& types) {
  types.Class<ResManager>("GameFrameWork.ResManager")
      .StaticProperty("instance", &ResManager::instance)
      .Method("Init", &ResManager::Init)
      .Method("CheckServerVersion", &ResManager::CheckServerVersion)
      .Defaults(nullptr, nullptr)
      .Method("HasServerResfresh", &ResManager::HasServerResfresh)
      .Defaults(nullptr)
      .Method("StartVersionResfresh", &ResManager::StartVersionResfresh)
      .Defaults(nullptr, nullptr, nullptr)
      .Field("resIPAddress", &ResManager::resIPAddress);
}

}  // namespace motte
