#pragma once

#include "host/core/Convert.h"
#include "host/core/Error.h"
#include "host/core/Hashtable.h"

/// The JSON of content files, as values: an object is a `Hashtable` in the file's order, and an array an `Array`. Any
/// thread may use it. Whatever does not fit throws `Error`.
namespace motte::inline host::Document {

/// Comments are allowed; a key given twice is not. The text must be one JSON object.
Ref<Hashtable> Parse(std::string_view text);
/// Without white space.
std::string Write(const Value& value);

const Hashtable& TableOf(const Value& value);
/// None reads as the empty array.
const Values& ItemsOf(const Value& value);
/// Throws for a key that is not among the known ones.
void CheckKeys(const Hashtable& table, std::initializer_list<std::string_view> known);

/// Runs `work`, and puts the name of the place that it reads in front of its failure's message.
template <class F>
auto Within(std::string_view place, F work) {
  try {
    return work();
  } catch (const Error& failure) {
    throw Error(std::string(place) + ": " + failure.message(), failure.trace());
  }
}

/// Calls `read` with the key's value, if the table has the key.
template <class F>
void IfGiven(const Hashtable& table, std::string_view key, F read) {
  if (table.ContainsKey(key)) Within(key, [&] { read(table.Get(key)); });
}

/// The same for a key that must be there.
template <class F>
auto Required(const Hashtable& table, std::string_view key, F read) {
  if (!table.ContainsKey(key)) throw Error('"' + std::string(key) + "\" is missing");
  return Within(key, [&] { return read(table.Get(key)); });
}

std::string RequiredText(const Hashtable& table, std::string_view key);

}  // namespace motte::inline host::Document
