-- The home screen: the counters, the next upgrade, the latest chat line and the menu.
local Castle = require "LuaScript/Game/Castle.lua"
local Chat = require "LuaScript/Game/Chat.lua"
local Season = require "LuaScript/Game/Season.lua"
local Session = require "LuaScript/Game/Session.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Travel = require "LuaScript/Game/Travel.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local BUTTONS = {["Menu/Heroes"] = Ui.HEROES, ["Menu/Ranking"] = Ui.RANKING, ["Menu/Chat"] = Ui.CHAT,
                 ["Menu/Settings"] = Ui.SETTINGS, LatestLine = Ui.CHAT}

local Home = Window.new()

function Home:build(view)
  for path, window in pairs(BUTTONS) do
    Ui.onClick(view, path, function() Ui.open(window) end)
  end
  Ui.onClick(view, "Keep/Upgrade", Castle.upgrade)
  Ui.onClick(view, "WorldMap", Travel.toWorldMap)
  Ui.onClick(view, "Siege", Travel.toSiege)
  Ui.onClick(view, "Sniper", Travel.toSniper)
  Ui.onClick(view, "City", function() Travel.toCity() end)
  Ui.find(view, "Season/Title", GameFrameWork.XUILocalize):Text(Season.titleKey)
end

function Home:showCastle()
  local view, castle = self.view, Castle.state
  Ui.setText(view, "Player/Name", Session.playerName)
  Ui.setText(view, "Player/Power", Texts.number(castle.power))
  Ui.setText(view, "Keep/Level", Texts.get("Game", "keepLevel", castle.level))
  for resource, amount in pairs(castle.stock) do
    Ui.setText(view, "Stock/" .. resource .. "/Amount", Texts.number(amount))
  end
  for resource, cost in pairs(castle.upgradeCost) do
    local color = cost > castle.stock[resource] and "[ff8a7a]" or ""
    Ui.setText(view, "Keep/" .. resource .. "/Amount", color .. Texts.number(cost))
  end
end

function Home:showChat()
  local line = Chat.lines[#Chat.lines]
  Ui.find(self.view, "LatestLine/Text", GameFrameWork.RichLabel).text =
    line and ("[#C1]%s:[#CEND] %s"):format(line.from, line.text) or ""
end

function Home:OpenWins()
  self:showCastle()
  self:showChat()
end

Home.OnLocalize = Home.showCastle
Home.events = {CASTLE_CHANGED = Home.showCastle, CHAT_CHANGED = Home.showChat}

function main() return Home end
