-- The realm's chat. Sends CHAT_CHANGED.
local Events = require "LuaScript/Core/Events.lua"
local Server = require "LuaScript/Core/Server.lua"

local MOST_LINES = 100

-- Each line has `from` and `text`, which is rich text. The newest is last.
local Chat = {lines = {}}

Events.on("LOGGED_IN", function(reply)
  Chat.lines = reply.chat
  Events.send("CHAT_CHANGED")
end)

-- The server answers what one player says by pushing it to all.
local say = Server.command(4, 1, function(message)
  table.insert(Chat.lines, message.line)
  if #Chat.lines > MOST_LINES then table.remove(Chat.lines, 1) end
  Events.send("CHAT_CHANGED")
end)

function Chat.say(text)
  say({text = text})
end

return Chat
