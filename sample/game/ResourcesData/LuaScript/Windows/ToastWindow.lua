-- A line of text that goes away by itself.
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local SECONDS = 2

local Toast = Window.new()
local timer = vp_Timer.Handle()

function Toast:OpenWins(text)
  Ui.setText(self.view, "Text", text)
  timer:Cancel()
  vp_Timer.In(SECONDS, function() self:close() end, timer)
end

function main() return Toast end
