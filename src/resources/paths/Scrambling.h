#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/files/Path.h"

/// Scripts and compiled data are packed with every byte XORed with a key. It deters a glance; it is not encryption.
namespace motte::Scrambling {

/// The setting that holds the key, and the key of a game without it.
inline constexpr std::string_view kKeySetting = "luaCode";
inline constexpr int kDefaultKey = 0x5A;
/// A key that a script assigned, in place of the setting's.
inline std::optional<int> assignedKey;

/// The key that unscrambles scripts: the setting's, until a script assigns another.
inline int Key() { return assignedKey ? *assignedKey : Settings::Integer(kKeySetting, kDefaultKey); }

/// Whether the file of that resource path, named as its author named it, is a script.
inline bool IsScript(std::string_view path) {
  return Text::Contains(path, "LuaScript") && Text::Contains(path, ".lua");
}

/// The path under which a text is packed: ".lua" becomes ".bytes" for a script, and ".txt" elsewhere.
inline std::string PackedPath(std::string_view path) {
  return Text::Replace(path, ".lua", IsScript(path) ? ".bytes" : ".txt");
}

/// Whether the file of that resource path is packed scrambled. A script is found without its extension too.
inline bool AppliesTo(std::string_view path) {
  const bool isBareScript = Text::Contains(path, "LuaScript/") && Path::Extension(path).empty();
  return IsScript(path) || isBareScript || Text::Contains(path, "_jit");
}

/// Scrambles and unscrambles alike, with the lowest byte of the key.
inline std::string Apply(std::string bytes, int key) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ key);
  return bytes;
}

}  // namespace motte::Scrambling
