#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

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

/// The start of a story that plays in the field: it leaves the loading window.
inline constexpr std::string_view kPastTheLoadingWindow = R"(
    local LOADING = "UI/GameStart/GameStartContent.prefab"
    local windows = GameFrameWork.WinsManager.instance
    GameFrameWork.EventManager.instance:SendEvent("DISABLE_GAME_START_PROGRESS", nil, nil)
    windows:RealyCloseWin(LOADING)
    await(function() return not windows:isWindowShowing(LOADING) end)
  )";

}  // namespace motte::test
