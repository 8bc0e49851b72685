-- The bar over the city, with the ways back home and to the resource map. While the close-up of the keep's lord
-- shows, "Back" returns to the city.
local CityScene = require "LuaScript/Scenes/CityScene.lua"
local Travel = require "LuaScript/Game/Travel.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local City = Window.new()

function City:build(view)
  Ui.onClick(view, "Header/Back", function()
    if CityScene.isCloseUp then return CityScene.leaveCloseUp() end
    Travel.home(Ui.CITY)
  end)
  Ui.onClick(view, "Header/ResourceMap", Travel.toResourceMap)
end

-- The townsfolk set out, and the new area opens, once the city is on the screen.
function City:OpenWins()
  CityScene.startWalkers()
  CityScene.openTheNewArea()
end

function main() return City end
