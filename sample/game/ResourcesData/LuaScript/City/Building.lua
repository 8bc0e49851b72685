-- A building of the city. Its template's parameter is its name, which the city hears when the player taps it.
local CityScene = require "LuaScript/Scenes/CityScene.lua"

local Building = {}

function Building:Awake(item)
  self.name = item:GetParamsIndex(0)
end

function Building:OnMouseClick()
  CityScene.tapped(self.name)
end

function main() return Building end
