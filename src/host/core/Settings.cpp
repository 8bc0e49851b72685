/*
 * Keeps settings as text in one map behind a mutex and converts them anew at each typed read.
 * `Flag`, `Integer` and `Number` pass their parser to `Typed`, which fetches the text through
 * `Find`.
 */
#include "host/core/Settings.h"

#include <fmt/format.h>

#include <mutex>

#include "host/core/Error.h"
#include "host/core/Object.h"
#include "host/core/OrderedMap.h"
#include "host/core/Text.h"

namespace motte::inline host {
namespace {

struct SettingTexts {
  std::mutex lock;
  TextMap<std::string> byKey;
};

// The fallback stands in only for a missing setting. A flag set to "yes" throws, with "must be
// true or false, not 'yes'" in the message, even though a fallback was given.
template <class T>
T Typed(std::string_view key, T fallback, std::optional<T> (*parse)(std::string_view), std::string_view kind) {
  // `Find` has released the lock by the time the text is parsed.
  const std::optional<std::string> text = Settings::Find(key);
  if (!text) return fallback;
  const std::optional<T> value = parse(*text);
  if (!value) throw Error(fmt::format("The setting {} must be {}, not '{}'", key, kind, *text));
  return *value;
}

std::optional<bool> ParseFlag(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

}  // namespace

void Settings::Clear() {
  auto& texts = Singleton<SettingTexts>();
  const std::lock_guard lock(texts.lock);
  texts.byKey.clear();
}

void Settings::Set(std::string_view key, std::string_view value) {
  auto& texts = Singleton<SettingTexts>();
  const std::lock_guard lock(texts.lock);
  texts.byKey[std::string(key)] = value;
}

std::optional<std::string> Settings::Find(std::string_view key) {
  auto& texts = Singleton<SettingTexts>();
  const std::lock_guard lock(texts.lock);
  const auto found = texts.byKey.find(key);
  // The text is copied while the lock is held, so a later `Set` or `Clear` cannot change what the
  // caller got.
  return found == texts.byKey.end() ? std::nullopt : std::optional(found->second);
}

std::string Settings::Text(std::string_view key, std::string_view fallback) {
  return Find(key).value_or(std::string(fallback));
}

bool Settings::Flag(std::string_view key, bool fallback) { return Typed(key, fallback, ParseFlag, "true or false"); }

int Settings::Integer(std::string_view key, int fallback) {
  return Typed(key, fallback, NumberText::ParseInt32, "a whole number");
}

double Settings::Number(std::string_view key, double fallback) {
  return Typed(key, fallback, NumberText::ParseDouble, "a number");
}

}  // namespace motte::inline host
