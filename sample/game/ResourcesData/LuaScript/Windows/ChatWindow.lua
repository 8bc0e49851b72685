-- The chat: rows of rich text, each as high as it needs, and a field to write in.
local Chat = require "LuaScript/Game/Chat.lua"
local Session = require "LuaScript/Game/Session.lua"
local Tables = require "LuaScript/Core/Tables.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local BUBBLE_PADDING, ROW_GAP = 54, 10
local OWN_BUBBLE, OTHERS_BUBBLE = UIText.ParseColor("35508a"), UIText.ParseColor("26365a")
-- Where [#LINK({"key":"open","params":"heroes"})]a link[#LEND] may lead.
local LINKS = {heroes = Ui.HEROES, ranking = Ui.RANKING}

local Talk = Window.new()

-- Gives the height of the line's bubble.
local function fill(item, line)
  local text, bubble = Ui.find(item, "Text", GameFrameWork.RichLabel), Ui.find(item, "Bubble", UISprite)
  Ui.setText(item, "From", line.from)
  text:SetTextWithParam(line.text, line) -- links can be clicked only in a text that has a parameter
  bubble.height = text:GetHeight() + BUBBLE_PADDING
  bubble.color = line.from == Session.playerName and OWN_BUBBLE or OTHERS_BUBBLE
  return bubble.height
end

function Talk:build(view)
  self.grid = Ui.find(view, "List/Anchor/Grid", GameFrameWork.CustomGrid)
  self.grid:RegisterMethod("CalSize", function(line, item) return {width = 0, height = fill(item, line) + ROW_GAP} end)
  Ui.bindGrid(self.grid, view.transform:Find("Row"), fill)

  local field = Ui.find(view, "Field", UIInput)
  local function send()
    if field.value:find("%S") then Chat.say(field.value) end
    field.value = ""
  end
  EventDelegate.Add(field.onSubmit, send)
  Ui.onClick(view, "Send", send)
  for _, emoji in ipairs(Tables.rows("ChatEmojiSetting")) do
    Ui.onClick(view, "Emoji/" .. emoji.spriteName, function() field.value = field.value .. emoji.changeUnicodeDec end)
  end

  GameFrameWork.RichLabelManager.intance:RegisterLinkKeyHandler("open", function(_, target)
    if not LINKS[target] then return end
    Ui.close(Ui.CHAT)
    Ui.open(LINKS[target])
  end)
end

function Talk:showLines()
  Ui.setRows(self.grid, Chat.lines)
  Ui.find(self.view, "List", UIScrollView):SetDragAmount(0, 1)
end

Talk.OpenWins = Talk.showLines
Talk.events.CHAT_CHANGED = Talk.showLines

function main() return Talk end
