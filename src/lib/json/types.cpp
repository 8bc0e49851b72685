#include "host/core/Describe.h"
#include "lib/json/JSONNode.h"

namespace motte {

// Scripts only pass trees along, and ask for their text.
void DescribeLibJson(Types& types) { types.Class<JSONNode>("GameFrameWork.JSONNode").Unlisted(); }

}  // namespace motte
