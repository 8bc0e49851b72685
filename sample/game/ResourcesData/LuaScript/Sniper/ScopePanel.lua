-- The view through the scope. Its trigger fires at what lies under the middle of the lens.
local SniperRange = require "LuaScript/Scenes/SniperRange.lua"

local ScopePanel = {}

function ScopePanel:init(view)
  self.view = view
  local trigger = view.transform:Find("Fire").sceneObject:GetComponent(Host.Button)
  trigger.onClick:AddListener(function() SniperRange.fire() end)
end

function ScopePanel:update() end

function ScopePanel:destroy()
  self.view = nil
end

return ScopePanel
