#include "host/core/Describe.h"
#include "resources/update/ResManager.h"

namespace motte {

void DescribeResourcesUpdate(Types& types) {
  types.Class<ResManager>("GameFrameWork.ResManager")
      .StaticProperty("instance", &ResManager::instance)
      .Field("resIPAddress", &ResManager::resIPAddress);
}

}  // namespace motte
