/*
 * Describes the two pool base classes under their GameFrameWork names, the second with Component
 * as its base. Only PoolData gets a constructor here, so this description offers none for
 * PoolGameObjectData.
 */
#include "host/core/Describe.h"
#include "lib/pools/PoolData.h"
#include "lib/pools/PoolGameObjectData.h"

namespace motte {

void DescribeLibPools(Types& types) {
  types.Class<PoolData>("GameFrameWork.PoolData")
      .Constructor<>()
      .Method("Init", &PoolData::Init)
      .Method("Destory", &PoolData::Destory)
      .Method("RemoveFromMemory", &PoolData::RemoveFromMemory)
      .Property("isRemove", &PoolData::isRemove);

  types.Class<PoolGameObjectData, Component>("GameFrameWork.PoolGameObjectData")
      .Method("DataName", &PoolGameObjectData::DataName)
      .Method("Init", &PoolGameObjectData::Init)
      .Method("Destory", &PoolGameObjectData::Destory);
}

}  // namespace motte
