-- The ways between the hill, behind the home screen, and the world map. The window that leaves closes once the one
-- that comes is open, so that the screen is never bare.
local HillScene = require "LuaScript/Scenes/HillScene.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local WorldMapScene = require "LuaScript/Scenes/WorldMapScene.lua"

local Travel = {}

function Travel.toWorldMap()
  WorldMapScene.load(function() Ui.open(Ui.WORLD_MAP, nil, function() Ui.close(Ui.HOME) end) end)
end

function Travel.home()
  HillScene.load(function() Ui.open(Ui.HOME, nil, function() Ui.close(Ui.WORLD_MAP) end) end)
end

return Travel
