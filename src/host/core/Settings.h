#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace motte::inline host {

/// What the run was configured with: the settings of game.json, overridden by `--set KEY=VALUE`. Any thread may read
/// them. A typed read throws `Error` when the text is not of that type.
class Settings {
 public:
  /// The setting that `motte run --headless` turns on.
  static constexpr std::string_view kHeadless = "headless";

  static void Set(std::string_view key, std::string_view value);
  /// Forgets every setting.
  static void Clear();

  static std::optional<std::string> Find(std::string_view key);
  static std::string Text(std::string_view key, std::string_view fallback = {});
  /// "true", "false", "1" or "0".
  static bool Flag(std::string_view key, bool fallback);
  static int Integer(std::string_view key, int fallback);
  static double Number(std::string_view key, double fallback);
};

}  // namespace motte::inline host
