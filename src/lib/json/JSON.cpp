/*
 * Converts a scalar node by asking for bool, int, then long, with its text as the fallback.
 */
#include "lib/json/JSON.h"

namespace motte {

Value JSON::ScalarOf(JSONNode& node) {
  if (node.isBool()) return node.AsBool();
  if (node.isInt()) return node.AsInt();
  if (node.isLong()) return node.AsLong();
  return node.Value();
}

}  // namespace motte
