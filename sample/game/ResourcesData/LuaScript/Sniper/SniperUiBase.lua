-- What the sniper mode's views are bound through: each view's module is the script of its name in this folder, and
-- its `init` gets the view's object and what the view was opened with.
local SniperUiBase = {}

function SniperUiBase:require(name)
  return require("LuaScript/Sniper/" .. name .. ".lua")
end

function SniperUiBase:initPanel(list)
  local view = list[1]
  local name = view.name:gsub("%.prefab$", "")
  self:require(name):init(unpack(list))
  require("LuaScript/Scenes/SniperRange.lua").opened(name, view)
end

return SniperUiBase
