#pragma once

#include <fmt/format.h>

#include <map>
#include <string>

#include "host/files/Files.h"

namespace motte::test {

/// The sample's siege field: its scene, templates, materials, state machine, models and script, as the game has them.
inline std::map<std::string, std::string> FieldFiles() {
  const std::string game = MOTTE_SAMPLE_GAME;
  std::map<std::string, std::string> files;
  const auto take = [&](const std::string& path) { files[path] = Files::Read(game + "/" + path); };
  for (const char* folder : {"ResourcesData/Siege_A", "ResourcesData/Models"}) {
    for (const std::string& name : Files::ListFiles(fmt::format("{}/{}", game, folder)))
      take(fmt::format("{}/{}", folder, name));
  }
  take("ResourcesData/Scenes/Siege.scene");
  take("ResourcesData/LuaScript/Scenes/SiegeField.lua");
  take("ResourcesData/LuaScript/Scenes/SiegeBattle.lua");
  take("ResourcesData/LuaScript/Core/Meshes.lua");
  return files;
}

}  // namespace motte::test
