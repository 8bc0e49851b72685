#pragma once

#include "lib/json/JSONArray.h"
#include "lib/json/JSONClass.h"
#include "lib/json/JSONData.h"

namespace motte {

/// The way into the JSON tree.
class JSON {
 public:
  static Ref<JSONNode> Parse(std::string_view aJSON) { return JSONNode::Parse(aJSON); }
};

}  // namespace motte
