-- The framework's event bus, with plain arguments.
local bus = GameFrameWork.EventManager.instance

local Events = {}

function Events.send(name, ...)
  bus:SendEvent(name, nil, {...})
end

-- Gives a function that ends the subscription.
function Events.on(name, handler)
  local token = bus:AddHandler(name, function(_, _, arguments) handler(unpack(arguments or {})) end)
  return function() bus:DelHandler(name, token) end
end

return Events
