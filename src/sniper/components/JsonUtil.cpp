/*
 * Converts between objects and JSON text through one replaceable converter. JsonUtil handles empty
 * input and failures, then passes the work to whatever JSON_CONVERT holds; the converters
 * themselves just throw. Until another converter is set, reading ignores the content and writing
 * gives empty text.
 */
#include "sniper/components/JsonUtil.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "host/core/Type.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"

namespace motte {
namespace {

// No type gives an empty table; a type that cannot be created throws.
Value NewOf(const Type* type) {
  if (!type) return Value(New<Hashtable>());
  if (!type->canCreate()) throw Error(fmt::format("{} cannot be made from JSON", type->name()));
  return type->Create();
}

}  // namespace

DefaultJsonConvert& DefaultJsonConvert::INSTANCE() {
  static const Ref<DefaultJsonConvert> instance = New<DefaultJsonConvert>();
  return *instance;
}

Value DefaultJsonConvert::ToObject(std::string_view /*content*/, const Type* type) { return NewOf(type); }

std::string DefaultJsonConvert::ToString(const Value& /*value*/) { return {}; }

ObjectJsonConvert& ObjectJsonConvert::INSTANCE() {
  static const Ref<ObjectJsonConvert> instance = New<ObjectJsonConvert>();
  return *instance;
}

Value ObjectJsonConvert::ToObject(std::string_view content, const Type* type) {
  const Ref<JSONNode> node = JSON::Parse(content);
  // Checked before the object is made, so text that does not parse never yields a half-filled one.
  if (JSONNode::IsNone(node)) throw Error(fmt::format("Not JSON: {}", content));
  Value object = NewOf(type);
  SamePropertyObjectUtil::CopyJsonValue(node, object);
  return object;
}

std::string ObjectJsonConvert::ToString(const Value& value) {
  const Ref<JSONNode> node = SamePropertyObjectUtil::CopyObjToJson(value);
  return node ? node->ToString() : std::string();
}

// Returns a reference to the static itself, so assigning to the result swaps the converter for
// every later call.
Ref<IJsonConvert>& JsonUtil::JSON_CONVERT() {
  static Ref<IJsonConvert> converter = &DefaultJsonConvert::INSTANCE();
  return converter;
}

std::string JsonUtil::ToString(const Value& obj) {
  if (obj.isNone()) return {};
  try {
    return JSON_CONVERT()->ToString(obj);
  } catch (const Error& failure) {
    Log::Error(fmt::format("JsonUtil ToString Error = {}", failure.message()));
    return {};
  }
}

Value JsonUtil::ToObject(std::string_view content, bool throwable, const Type* type) {
  // Empty text counts as no object, not as a failure, so it does not throw even with throwable
  // set.
  if (content.empty()) return {};
  try {
    return JSON_CONVERT()->ToObject(content, type);
  } catch (const Error& failure) {
    Log::Error(fmt::format("JsonUtil ToObject Fail, error:{}, content:[{}]", failure.message(), content));
    // Logged first either way, then the same error goes on to the caller.
    if (throwable) throw;
    return {};
  }
}

}  // namespace motte
