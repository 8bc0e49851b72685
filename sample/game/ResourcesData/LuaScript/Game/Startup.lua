-- What happens behind the loading window: loose files, the hot update, the login and the first scene.
local Events = require "LuaScript/Core/Events.lua"
local HillScene = require "LuaScript/Scenes/HillScene.lua"
local Session = require "LuaScript/Game/Session.lua"
local Sound = require "LuaScript/Core/Sound.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Ui = require "LuaScript/Core/Ui.lua"

-- These take their first state from the login's reply, so they must be listening by then.
require "LuaScript/Game/Castle.lua"
require "LuaScript/Game/Chat.lua"

local resources = GameFrameWork.ResManager.instance
local resourceServer = Host.Settings.Find("resourceServer") or ""

local Startup = {}

-- The framework has filled the first half of the bar. The second is ours: progress type 3.
local function report(progress, key, ...)
  Events.send("UPDATE_GAME_START_PROGRESS", 3, progress, 0.5, false)
  Events.send("UPDATE_GAME_START_PROGRESS_TIPS", Texts.get("Login", key, ...))
end

local function enter()
  Sound.load()
  report(0.4, "connecting")
  Session.start(function()
    report(0.7, "entering")
    HillScene.load(function() report(1, "entering") end)
  end)
end

-- The scripts that are running are the old ones, so an update ends with a restart. The framework itself tells the
-- player when a download fails.
local function update(bytes)
  local kilobytes = math.ceil(bytes / 1024)
  report(0.1, "updating", kilobytes)
  resources:StartVersionResfresh(resourceServer, function() GameManager.instance:RestartGame() end, function(state)
    local done = (state.curCompleteAsynNum + state.curAsynCompleteProgress) / state.allAsynNum
    report(0.1 + 0.8 * done, "updating", kilobytes) -- a full bar would end the loading
  end)
end

local function checkVersion()
  report(0.1, "checking")
  resources:HasServerResfresh(resourceServer, function(isOutdated, bytes)
    if isOutdated then update(bytes) else enter() end
  end)
end

function Startup.begin()
  Events.on("GAME_UPDATE_ERROR", function(reason)
    Host.Log.Warning("The version check failed: " .. reason)
    Ui.alert(Texts.get("Login", "checkFailed"), Texts.get("Login", "retry"), checkVersion)
  end)
  CustomDataControler.instance:StartCustomDataCheck(checkVersion, function() end)
end

function Startup.finish()
  Events.send("DISABLE_GAME_START_PROGRESS")
  Ui.open(Ui.HOME, nil, function() Ui.close(Ui.LOADING) end)
end

return Startup
