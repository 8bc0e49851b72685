/*
 * Reads checked values out of JSON nodes and throws `Error` when one has the wrong shape. Optional
 * fields go through `Find`, so a null counts as missing throughout, and a field that is there with
 * the wrong type throws instead of taking its fallback. `CheckKeys` comes first for a table, and
 * `Within` adds the place to messages on their way out.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/core/Error.h"

// Private to this folder: reading the JSON forms of clips and controllers, with errors that say where.
namespace motte::inline host::JsonFields {

using Json = nlohmann::json;

// The library's exceptions become `Error`, the one type that `Within` catches.
inline Json Parse(std::string_view text) {
  try {
    // Like every JSON file of a game, clips and controllers may hold comments.
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& failure) {
    throw Error(std::string("Not JSON: ") + failure.what());
  }
}

/// Runs `read`, and puts the place before the message of what it throws.
template <class F>
void Within(std::string_view place, F&& read) {
  // Nested calls add up, the outermost place first. Exceptions of other types pass through without
  // a place.
  try {
    std::forward<F>(read)();
  } catch (const Error& failure) {
    throw Error(fmt::format("{}: {}", place, failure.what()));
  }
}

// Makes a misspelt optional field an error, where it would otherwise quietly take its fallback. It
// also ensures that `table` is an object before fields are looked up.
inline void CheckKeys(const Json& table, std::initializer_list<std::string_view> known) {
  if (!table.is_object()) throw Error("Expected an object");
  for (const auto& [key, value] : table.items()) {
    if (std::ranges::find(known, key) == known.end()) {
      throw Error(fmt::format("Unknown field \"{}\" (known: {})", key, fmt::join(known, ", ")));
    }
  }
}

// The pointer leads into `table` and is valid only while that lives unchanged.
inline const Json* Find(const Json& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() || found->is_null() ? nullptr : &*found;
}

inline std::string TextOf(const Json& given, std::string_view key) {
  if (!given.is_string()) throw Error(fmt::format("\"{}\" takes a text", key));
  return given.get<std::string>();
}

// Without a fallback the field is required. An empty text is a fallback too, as the optional is
// tested and not its content.
inline std::string Text(const Json& table, std::string_view key, std::optional<std::string> fallback = {}) {
  const Json* given = Find(table, key);
  if (!given) {
    if (fallback) return *fallback;
    throw Error(fmt::format("\"{}\" is missing", key));
  }
  return TextOf(*given, key);
}

inline float Number(const Json& given) {
  if (!given.is_number()) throw Error("Expected a number");
  const auto number = given.get<double>();
  if (!std::isfinite(number)) throw Error("Expected a finite number");
  return static_cast<float>(number);
}

inline float Number(const Json& table, std::string_view key, float fallback) {
  const Json* given = Find(table, key);
  if (!given) return fallback;
  // Checked here as well because the overload for a bare node cannot name the field.
  if (!given->is_number()) throw Error(fmt::format("\"{}\" takes a number", key));
  return Number(*given);
}

inline bool Flag(const Json& table, std::string_view key, bool fallback) {
  const Json* given = Find(table, key);
  if (!given) return fallback;
  if (!given->is_boolean()) throw Error(fmt::format("\"{}\" takes true or false", key));
  return given->get<bool>();
}

// Hands back the node it was given, not a copy, so it must outlive the loop over it.
inline const Json& ListOf(const Json& given, std::string_view key) {
  if (!given.is_array()) throw Error(fmt::format("\"{}\" takes a list", key));
  return given;
}

// Labels are compared with case: "loop" for a wrap mode throws and lists "Loop" among the choices.
template <class E, size_t N>
E Choice(const Json& table, std::string_view key, const std::pair<std::string_view, E> (&choices)[N], E fallback) {
  const Json* given = Find(table, key);
  if (!given) return fallback;
  const std::string name = TextOf(*given, key);
  for (const auto& [label, value] : choices) {
    if (label == name) return value;
  }
  std::vector<std::string_view> labels;
  for (const auto& [label, value] : choices) labels.push_back(label);
  throw Error(fmt::format("\"{}\" is no {} (one of: {})", name, key, fmt::join(labels, ", ")));
}

}  // namespace motte::inline host::JsonFields
