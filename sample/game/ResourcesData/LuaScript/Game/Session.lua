-- The link to the game server. It logs in whenever it connects, and sends LOGGED_IN with the server's answer.
local Events = require "LuaScript/Core/Events.lua"
local Server = require "LuaScript/Core/Server.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Ui = require "LuaScript/Core/Ui.lua"

local connection = GameFrameWork.Palmoq.SocketConnection.instance

local Session = {playerName = ""}

local logIn = Server.command(1, 1, function(reply)
  Session.playerName = reply.name
  GameFrameWork.ServerTimeManager.instance:UpdateTime(reply.serverTime)
  Events.send("LOGGED_IN", reply)
end)

local function connect()
  connection:Connect(Host.Settings.Find("gameHost") or "127.0.0.1", tonumber(Host.Settings.Find("gamePort")) or 9000)
end

local function onLinkEvent(event)
  if event.type == "CONNECT" then
    logIn({device = PlatformManager.instance.getHardWareUniqueCode})
  elseif event:IsDisconnect() then
    -- The framework never reconnects by itself.
    local key = event.type == "DISCONNECT" and "linkLost" or "unreachable"
    Ui.alert(Texts.get("Login", key), Texts.get("Login", "reconnect"), connect)
  end
end

function Session.start(onFirstLogin)
  local unsubscribe
  unsubscribe = Events.on("LOGGED_IN", function()
    unsubscribe()
    onFirstLogin()
  end)
  connection.socketEventHandler = onLinkEvent
  connection.protocolEventHandler = function(event) Ui.open(Ui.TOAST, Texts.get("Login", "refused", event.state)) end
  connect()
end

return Session
