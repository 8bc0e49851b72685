#pragma once

#include "host/core/Value.h"
#include "lib/json/JSONArray.h"
#include "lib/json/JSONClass.h"
#include "lib/json/JSONData.h"

namespace motte {

/// The way into the JSON tree.
class JSON {
 public:
  static Ref<JSONNode> Parse(std::string_view aJSON) { return JSONNode::Parse(aJSON); }
  /// An unquoted truth value or whole number as such; any other scalar as its text.
  static Value ScalarOf(JSONNode& node);
};

}  // namespace motte
