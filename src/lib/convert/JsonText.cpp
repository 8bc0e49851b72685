/*
 * Parses a text into a JSON tree and pours that into a new hash table or list, or goes the other
 * way from data to text. SamePropertyObjectUtil does the copying between tree and data.
 */
#include "lib/convert/JsonText.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"

namespace motte {
namespace {

Value ScalarOf(std::string_view text) {
  // The reader keeps scalars only inside a container.
  const Ref<JSONNode> list = JSON::Parse(fmt::format("[{}]", text));
  // "12" is read as "[12]" and gives its one item. Text that makes two items, such as "1,2", gives
  // none.
  return list->Count() == 1 ? JSON::ScalarOf(*list->Get(0)) : Value();
}

}  // namespace

Value JsonText::Read(std::string_view text) {
  Value result;
  if (text.empty()) return result;
  try {
    const Ref<JSONNode> node = JSON::Parse(text);
    if (!node) return ScalarOf(text);
    // The root must exist before the copy, which only fills a target and works on the same object
    // that `result` refers to.
    result = node->kind() == JSONNode::Kind::Class ? Value(New<Hashtable>()) : Value(New<ArrayList>());
    SamePropertyObjectUtil::CopyJsonValue(node, result);
  } catch (const std::exception& failure) {
    LogManager::instance().LogFailure(failure, fmt::format(",json:{}", text));
  }
  return result;
}

std::string JsonText::Write(const Value& object) {
  try {
    return SamePropertyObjectUtil::CopyObjToJson(object)->ToString();
  } catch (const std::exception& failure) {
    LogManager::instance().LogFailure(failure);
    return {};
  }
}

}  // namespace motte
