-- The ways between the hill, behind the home screen, the world map and the siege field. The window that leaves closes
-- once the one that comes is open, so that the screen is never bare.
local HillScene = require "LuaScript/Scenes/HillScene.lua"
local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local WorldMapScene = require "LuaScript/Scenes/WorldMapScene.lua"

local Travel = {}

function Travel.toWorldMap()
  WorldMapScene.load(function() Ui.open(Ui.WORLD_MAP, nil, function() Ui.close(Ui.HOME) end) end)
end

function Travel.toSiege()
  SiegeField.load(function() Ui.open(Ui.SIEGE, nil, function() Ui.close(Ui.HOME) end) end)
end

-- Back home from the window `from`: the world map's, unless another is given.
function Travel.home(from)
  HillScene.load(function() Ui.open(Ui.HOME, nil, function() Ui.close(from or Ui.WORLD_MAP) end) end)
end

return Travel
