-- The realm's lords by power.
local Events = require "LuaScript/Core/Events.lua"
local Server = require "LuaScript/Core/Server.lua"

local Ranking = {}

local fetch = Server.command(3, 1, function(reply) Events.send("RANKING_ARRIVED", reply.rows, reply.own) end)

-- RANKING_ARRIVED follows, with all rows and the player's own. Each has rank, name, power and banner.
function Ranking.fetch()
  fetch(nil, true)
end

return Ranking
