-- A building of the city, which the city hears of when the player taps it, by the type of its object.
local CityScene = require "LuaScript/Scenes/CityScene.lua"

local Building = {}

function Building:Awake(item)
  self.name = item:GetComponent(CityClickType).TypeName
end

function Building:OnMouseClick()
  CityScene.tapped(self.name)
end

function main() return Building end
