/*
 * Describes `LocalData` to the script types. "instance" and "data" are two names for the same
 * object, and the indexer reads and writes by key through `GetData` and `SetData`, so it follows
 * their rules.
 */
#include "host/core/Describe.h"
#include "lib/storage/LocalData.h"

namespace motte {

void DescribeLibStorage(Types& types) {
  types.Class<LocalData>("GameFrameWork.LocalData")
      .Constructor<>()
      .StaticProperty("instance", &LocalData::instance)
      .StaticProperty("data", &LocalData::instance)
      .Method("InitData", &LocalData::InitData)
      .Method("SetData", &LocalData::SetData)
      .Method("GetData", &LocalData::GetData)
      .Method("Judge", &LocalData::Judge)
      .Method("RemoveKey", &LocalData::RemoveKey)
      .Method("ClearAll", &LocalData::ClearAll)
      .Method("GetDataLua", &LocalData::GetDataLua)
      .Indexer(&LocalData::GetData, &LocalData::SetData);
}

}  // namespace motte
