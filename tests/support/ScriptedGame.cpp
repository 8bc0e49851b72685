/*
 * Writes a story in Lua and its helpers as the scripts of a game, and gives the arguments to run
 * it as a program of its own.
 */
#include "support/ScriptedGame.h"

#include <fmt/format.h>

#include "host/files/Files.h"
#include "support/LuaTexts.h"

namespace motte::test {
namespace {

// The story runs as a coroutine that `goOn` resumes at each update, so `frames` and `await` simply
// yield. An error is logged with the story's traceback and ends the game with code 1; a story that
// returns ends it with 0.
constexpr std::string_view kTellStory = R"(
  function frames(count) for _ = 1, count or 1 do coroutine.yield() end end
  function await(condition)
    while true do
      local result = condition()
      if result then return result end
      coroutine.yield()
    end
  end
  function forever() await(function() end) end

  local story
  local function goOn()
    if coroutine.status(story) ~= "suspended" then return end
    local ok, failure = coroutine.resume(story)
    if not ok then Host.Log.Error(debug.traceback(story, tostring(failure))) end
    if coroutine.status(story) == "dead" then Host.FrameLoop.Quit(ok and 0 or 1) end
  end
  function Main.Start()
    story = coroutine.create(assert(loadfile("LuaScript/Story.lua")))
    Main.AddUpdateFun(goOn, story)
    goOn()
  end
  GameFrameWork.EventManager.instance:SendEvent("START_GAME_LUA_MAIN", nil, nil)
)";

}  // namespace

ScriptedGame::ScriptedGame(std::string_view story, const std::map<std::string, std::string>& files) {
  Write("ResourcesData/LuaScript/GameLuaMain.lua", fmt::format("{}{}{}", kLuaChecks, kLuaMainTable, kTellStory));
  Write("ResourcesData/LuaScript/Datas/GameLuaGlobalData.lua", kLuaGlobalData);
  Write("ResourcesData/LuaScript/Story.lua", fmt::format("{}\n", story));
  // Written last, so that a test can replace the scripts above.
  for (const auto& [path, bytes] : files) Write(path, bytes);
}

Program::Words ScriptedGame::RunArguments(const Program::Words& more) const {
  // Packs only while the folder is absent, so further runs share one package.
  if (!Files::IsFolder(app())) Pack();
  Program::Words words{"run", app(), "--headless", "--data", data()};
  if (!step.empty()) words.insert(words.end(), {"--step", step});
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

}  // namespace motte::test
