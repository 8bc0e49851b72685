-- The bar over the world map, with the way back home.
local Travel = require "LuaScript/Game/Travel.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local WorldMap = Window.new()

function WorldMap:build(view)
  Ui.onClick(view, "Header/Back", Travel.home)
end

function main() return WorldMap end
