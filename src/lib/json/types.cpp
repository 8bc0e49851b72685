#include "host/core/Describe.h"
#include "lib/json/JSON.h"

namespace motte {

// Scripts only pass trees along, and ask for their text.
void DescribeLibJson(Types& types) {
  types.Class<JSONNode>("GameFrameWork.JSONNode").Unlisted();
  types.Class<JSONClass, JSONNode>("GameFrameWork.JSONClass").Unlisted();
  types.Class<JSONArray, JSONNode>("GameFrameWork.JSONArray").Unlisted();
}

}  // namespace motte
