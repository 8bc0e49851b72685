-- A card for each row of the table Heroes. The portraits' atlas downloads itself when it is first drawn.
local Tables = require "LuaScript/Core/Tables.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local Heroes = Window.new()

function Heroes:build(view)
  for _, hero in ipairs(Tables.rows("Heroes")) do
    local card = UITree.AddCopy(view:getChild("Cards"), view:getChild("Card"))
    card.name = hero.id
    Ui.find(card, "Portrait", UISprite).spriteName = hero.id
    Ui.find(card, "Name", GameFrameWork.XUILocalize):Text(hero.id)
    Ui.find(card, "Role", GameFrameWork.XUILocalize):Text(hero.id .. "Role")
    Ui.setText(card, "Power", Texts.number(hero.power))
    card:SetActive(true)
  end
  Ui.find(view, "Cards", UIGrid):Reposition()
end

function main() return Heroes end
