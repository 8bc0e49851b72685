-- A thousand rows, shown with a dozen recycled items.
local Ranking = require "LuaScript/Game/Ranking.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local MEDALS = {"f7cb5f", "d5deec", "d99a62"}

local List = Window.new()

local function fill(item, row)
  local medal = MEDALS[row.rank]
  Ui.setActive(item, "Medal", medal ~= nil)
  if medal then Ui.find(item, "Medal", UISprite).color = UIText.ParseColor(medal) end
  Ui.find(item, "Banner", UISprite).color = UIText.ParseColor(row.banner)
  Ui.setText(item, "Rank", (medal and "[231a08]" or "") .. row.rank)
  Ui.setText(item, "Name", row.name)
  Ui.setText(item, "Power", Texts.number(row.power))
end

function List:build(view)
  self.grid = Ui.find(view, "List/Anchor/Grid", GameFrameWork.CustomGrid)
  Ui.bindGrid(self.grid, view.transform:Find("Row"), fill)
end

function List:OpenWins()
  Ranking.fetch()
end

function List.events:RANKING_ARRIVED(rows, own)
  Ui.setRows(self.grid, rows)
  Ui.find(self.view, "List", UIScrollView):ResetPosition()
  Ui.setActive(self.view, "Own", true)
  fill(self.view:getChild("Own"), own)
end

function main() return List end
