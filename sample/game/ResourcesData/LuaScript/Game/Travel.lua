-- The ways between the hill, behind the home screen, the world map, the siege field, the sniper's range, the city and
-- its resource map.
-- The window that leaves closes once the one that comes is open, so that the screen is never bare.
local CityScene = require "LuaScript/Scenes/CityScene.lua"
local HillScene = require "LuaScript/Scenes/HillScene.lua"
local ResourceMapScene = require "LuaScript/Scenes/ResourceMapScene.lua"
local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
local SniperRange = require "LuaScript/Scenes/SniperRange.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local WorldMapScene = require "LuaScript/Scenes/WorldMapScene.lua"

local Travel = {}

function Travel.toWorldMap()
  WorldMapScene.load(function() Ui.open(Ui.WORLD_MAP, nil, function() Ui.close(Ui.HOME) end) end)
end

function Travel.toSiege()
  SiegeField.load(function() Ui.open(Ui.SIEGE, nil, function() Ui.close(Ui.HOME) end) end)
end

-- The sniper mode draws its own views, so the home screen goes once the range is there.
function Travel.toSniper()
  SniperRange.load(function() Ui.close(Ui.HOME) end)
end

-- To the city from the window `from`: the home screen's, unless another is given.
function Travel.toCity(from)
  CityScene.load(function() Ui.open(Ui.CITY, nil, function() Ui.close(from or Ui.HOME) end) end)
end

function Travel.toResourceMap()
  ResourceMapScene.load(function() Ui.open(Ui.RESOURCE_MAP, nil, function() Ui.close(Ui.CITY) end) end)
end

-- Back home from the window `from`: the world map's, unless another is given.
function Travel.home(from)
  HillScene.load(function() Ui.open(Ui.HOME, nil, function() Ui.close(from or Ui.WORLD_MAP) end) end)
end

return Travel
