/*
 * Describes ThreadMonoBehavior as a Component to the type registry, with its frame step, its
 * static update and the worker's stop.
 */
#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Describe.h"

namespace motte {

void DescribeAppThreading(Types& types) {
  types.Class<ThreadMonoBehavior, Component>("ThreadMonoBehavior")
      .Method("CustomUpdate", &ThreadMonoBehavior::CustomUpdate)
      .StaticMethod("StaticUpdate", &ThreadMonoBehavior::StaticUpdate)
      .StaticMethod("DestroyThread", &ThreadMonoBehavior::DestroyThread);
}

}  // namespace motte
