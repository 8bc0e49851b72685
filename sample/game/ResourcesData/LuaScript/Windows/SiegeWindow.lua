-- The bar over the siege field, with the way back home and a button that starts the battle before the walls, the
-- camera over it. The field's story plays while it is open.
local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"
local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
local Travel = require "LuaScript/Game/Travel.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local Siege = Window.new()

function Siege:build(view)
  Ui.onClick(view, "Header/Back", function() Travel.home(Ui.SIEGE) end)
  Ui.onClick(view, "Header/Battle", function()
    SiegeField.viewBattle(SiegeBattle.FIELD.centre)
    SiegeBattle.start(function() end)
  end)
end

function Siege:OpenWins()
  SiegeField.play()
end

function main() return Siege end
