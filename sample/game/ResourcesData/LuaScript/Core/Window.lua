-- What the scripts of all windows share. The framework calls the functions that begin with a capital; a window adds
-- its own (OpenWins, OnLocalize, Update, ...), and may have:
--
--   build(view)   sets the widgets up, once
--   events        for each event's name, the function to call with the window while it is open
local Events = require "LuaScript/Core/Events.lua"
local Ui = require "LuaScript/Core/Ui.lua"

local windows = GameFrameWork.WinsManager.instance

local Window = {}
Window.__index = Window

function Window.new()
  return setmetatable({events = {}, subscriptions = {}}, Window)
end

-- `view` is the LuaWindows component on the root of the template.
function Window:Awake(view)
  self.view = view
  if view:getChild("Close") then
    Ui.onClick(view, "Close", function() self:close() end)
    self.events.BACK = self.close
  end
  if self.build then self:build(view) end
end

-- Gives the id under which UpdateOneWins reaches a window. This game uses events instead.
function Window:StartWindow()
  return 0
end

function Window:AddEvent()
  for name, handler in pairs(self.events) do
    self.subscriptions[name] = Events.on(name, function(...) handler(self, ...) end)
  end
end

function Window:RemoveEvent()
  for _, unsubscribe in pairs(self.subscriptions) do unsubscribe() end
  self.subscriptions = {}
end

function Window:close()
  windows:CloseWin(self.view.winName)
end

return Window
