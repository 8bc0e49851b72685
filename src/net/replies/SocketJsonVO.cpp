/*
 * Parses a JSON reply into a value tree, then replaces one embedded text in that tree by the tree
 * parsed from it. `dest` and `cmd` select the path of that text, and a second path may lead to a
 * flag that tells how the text was packed. A reply with no such path, or with no text at its end,
 * stays as first parsed.
 */
#include "net/replies/SocketJsonVO.h"

#include "host/core/Hashtable.h"
#include "lib/convert/Base64.h"
#include "net/connection/SocketConnection.h"
#include "net/replies/CustomDecompress.h"

namespace motte {
namespace {

/// None when the path leads nowhere.
Value Walk(Value value, std::span<const Value> path) {
  for (const Value& step : path) {
    const auto* list = value.As<ListBase>();
    if (const auto* table = value.As<Hashtable>(); table && !step.isNone()) {
      value = table->Get(step);
    } else if (list && step.isNumber() && step.AsDouble() >= 0 && step.AsDouble() < list->Count()) {
      value = list->Get(step.AsInt32());
    } else {
      return {};
    }
  }
  return value;
}

}  // namespace

void SocketJsonVO::DoHandler() {
  value = SocketConnection::instance().ParseJsonString(jsonStr, dest, cmd);
  const auto fieldPath = CustomDecompress::Parms(dest, cmd);
  if (!fieldPath || fieldPath->items.empty()) return;

  const std::span<const Value> steps = fieldPath->items;
  // The last step is kept apart because the result is stored through the parent. A path of one
  // step has `value` itself as its parent, since `Walk` over no steps returns its start.
  const Value parent = Walk(value, steps.first(steps.size() - 1));
  const Value field = Walk(parent, steps.last(1));
  if (!field.isText()) return;

  const auto markPath = CustomDecompress::Marks(dest, cmd);
  // Without a mark path the text counts as compressed. With one, only a mark of exactly true does,
  // so a missing mark means plain Base64.
  const bool isCompressed = !markPath || markPath->items.empty() || Walk(value, markPath->items) == Value(true);
  const std::string text = isCompressed
                               ? SocketConnection::instance().DecompressCustomObjectByString(field.AsText(), dest, cmd)
                               : Base64::DecodeBase64(field.AsText());
  const Value decoded = SocketConnection::instance().ParseJsonString(text, dest, cmd);
  if (auto* table = parent.As<Hashtable>()) {
    table->Set(steps.back(), decoded);
  } else {
    // The field was found as text through this same step, so a parent that is no table must be a
    // list, with the index in range.
    parent.As<ListBase>()->Set(steps.back().AsInt32(), decoded);
  }
}

}  // namespace motte
