-- The commands of the game server. sample/realm is the other side.
local Server = {}

local modules = {}

-- Declares a command, and gives the function that sends it: send(data, wait). With `wait`, the waiting panel blocks
-- the screen until the reply. `onReply` gets the body of each reply and of each message that the server pushes;
-- for a negative result the player is shown its text from ErrorCode.txt instead.
function Server.command(moduleId, cmd, onReply)
  local module = modules[moduleId] or GameFrameWork.GameLuaCommand(moduleId)
  modules[moduleId] = module
  module:LuaRegisterHandler(cmd, function(reply)
    if module:FlyErrorCode(reply.serverData.result) then onReply(reply.serverData) end
  end)
  return function(data, wait)
    GameFrameWork.LuaManager.SimpleInstrSend(moduleId, cmd, data, nil, wait or false)
  end
end

return Server
