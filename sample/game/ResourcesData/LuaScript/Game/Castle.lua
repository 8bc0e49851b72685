-- The player's castle, as the server last told it. Sends CASTLE_CHANGED.
local Events = require "LuaScript/Core/Events.lua"
local Server = require "LuaScript/Core/Server.lua"
local Sound = require "LuaScript/Core/Sound.lua"

-- `state` has level, power, stock and upgradeCost; the last two are amounts by resource.
local Castle = {state = nil}

local function take(message)
  Castle.state = message.castle
  Events.send("CASTLE_CHANGED")
end

Events.on("LOGGED_IN", take)
Server.command(2, 1, take) -- pushed every second

local upgrade = Server.command(2, 2, function(reply)
  Sound.play("Fanfare")
  take(reply)
end)

function Castle.upgrade()
  upgrade(nil, true)
end

return Castle
