-- The sniper's home view: the best score of the save, and the ways to the scope and back home.
local SniperRange = require "LuaScript/Scenes/SniperRange.lua"

local HomePanel = {}

local function onClick(view, path, call)
  view.transform:Find(path).sceneObject:GetComponent(Host.Button).onClick:AddListener(call)
end

function HomePanel:init(view)
  self.view = view
  local best = SniperRange.best()
  view.transform:Find("Banner/Best").sceneObject:GetComponent(Host.CanvasText).text =
    best > 0 and ("Best: %d rings"):format(best) or "No shots yet"
  onClick(view, "Aim", SniperRange.takeAim)
  onClick(view, "Back", SniperRange.leave)
end

function HomePanel:update() end

function HomePanel:destroy()
  self.view = nil
end

return HomePanel
