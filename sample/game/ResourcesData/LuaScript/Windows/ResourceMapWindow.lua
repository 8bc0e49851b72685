-- The bar over the resource map, with the way back to the city.
local Travel = require "LuaScript/Game/Travel.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local ResourceMap = Window.new()

function ResourceMap:build(view)
  Ui.onClick(view, "Header/Back", function() Travel.toCity(Ui.RESOURCE_MAP) end)
end

function main() return ResourceMap end
