/*
 * Describes the two pool classes to the host's type registry. Scripts can construct `PoolData`
 * themselves.
 */
#include "app/pools/PoolData.h"
#include "app/pools/PoolGameObjectData.h"
#include "host/core/Describe.h"

namespace motte {

void DescribeAppPools(Types& types) {
  types.Class<PoolData>("GameFrameWork.PoolData")
      .Constructor<>()
      .Method("Init", &PoolData::Init)
      .Method("Destory", &PoolData::Destory)
      .Method("RemoveFromMemory", &PoolData::RemoveFromMemory)
      .Property("isRemove", &PoolData::isRemove);

  // No constructor is described for this component. The method names must match what scripts call,
  // including the spelling of "Destory".
  types.Class<PoolGameObjectData, Component>("GameFrameWork.PoolGameObjectData")
      .Method("DataName", &PoolGameObjectData::DataName)
      .Method("Init", &PoolGameObjectData::Init)
      .Method("Destory", &PoolGameObjectData::Destory);
}

}  // namespace motte
