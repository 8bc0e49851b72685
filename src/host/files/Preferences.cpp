/*
 * Keeps texts by key in one JSON object on the disk. Each call loads the file anew, so there is no
 * cached state to go stale.
 */
#include "host/files/Preferences.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"

namespace motte::inline host::Preferences {
namespace {

using Json = nlohmann::json;

std::string FilePath() { return Path::Join(Roots::persistent, "Preferences.json"); }

Json Load() {
  // Parsing without exceptions turns damaged text into a value that is no object.
  const Json stored = Json::parse(Files::ReadIfPresent(FilePath()).value_or(""), nullptr, false);
  return stored.is_object() ? stored : Json::object();
}

}  // namespace

std::string Text(std::string_view key, std::string_view fallback) {
  std::string text(fallback);
  LogFailureOf([&] {
    // A missing key reads as null, so the fallback stays.
    const Json value = Load()[std::string(key)];
    if (value.is_string()) text = value.get<std::string>();
  });
  return text;
}

void Set(std::string_view key, std::string_view value) {
  static std::mutex writeLock;
  LogFailureOf([&] {
    // Held from loading to writing; otherwise two setters could each drop the other's key.
    const std::lock_guard lock(writeLock);
    Json stored = Load();
    Json& entry = stored[std::string(key)];
    if (entry == Json(value)) return;
    entry = value;
    Files::Write(FilePath(), stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  });
}

}  // namespace motte::inline host::Preferences
