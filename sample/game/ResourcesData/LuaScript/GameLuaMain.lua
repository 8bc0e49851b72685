-- The entry script. The framework runs it at every start and restart, and keeps the table that `main` returns.
cjson = require "cjson" -- the connection decodes replies through this global

local Events = require "LuaScript/Core/Events.lua"
local SniperUiBase = require "LuaScript/Sniper/SniperUiBase.lua"
local Startup = require "LuaScript/Game/Startup.lua"
local UpdateList = require "LuaScript/Core/UpdateList.lua"

-- Windows and items that have a function of one of these three names are entered in its list by the framework.
local update, fixedUpdate, lateUpdate = UpdateList(), UpdateList(), UpdateList()

local Main = {
  AddUpdateFun = update.add,
  RemoveUpdateFun = update.remove,
  FixedUpdate = fixedUpdate.run,
  AddFixedUpdateFun = fixedUpdate.add,
  RemoveFixedUpdateFun = fixedUpdate.remove,
  LateUpdate = lateUpdate.run,
  AddLateUpdateFun = lateUpdate.add,
  RemoveLateUpdateFun = lateUpdate.remove,
  ParseJsonByCJson = cjson.decode,
  SniperUiBase = SniperUiBase, -- binds the sniper mode's views to their scripts
}

function Main.Start()
  -- A script that plays in the player's place, such as the tour.
  local autoplay = Host.Settings.Find("autoplay")
  if autoplay then require(autoplay) end
  Startup.begin()
end

function Main.Update(frameMs, escapeWentUp)
  if escapeWentUp then Events.send("BACK") end
  update.run(frameMs / 1000)
end

-- Works out a formula of the game's data, such as "2 * math.sqrt(9)".
function Main.FormulaByString(formula)
  return assert(load("return " .. formula, "formula", "t", {math = math}))()
end

-- Where the framework looks for optional hooks, such as OpenCommonToolTip.
function Main.GetGamePublicManager()
  return {}
end

-- What the framework puts a list into when it converts one for the scripts.
function Main.CreatLuaArray()
  return {SetContent = function(self, content) self.content = content end}
end

function main()
  Events.send("START_GAME_LUA_MAIN")
  return Main
end
