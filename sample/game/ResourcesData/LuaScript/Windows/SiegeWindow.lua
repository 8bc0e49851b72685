-- The bar over the siege field, with the way back home. The field's story plays while it is open.
local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
local Travel = require "LuaScript/Game/Travel.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local Siege = Window.new()

function Siege:build(view)
  Ui.onClick(view, "Header/Back", function() Travel.home(Ui.SIEGE) end)
end

function Siege:OpenWins()
  SiegeField.play()
end

function main() return Siege end
