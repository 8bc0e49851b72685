-- The armies on the march over the world map: for each a line from where it set out to its target, whose bands scroll
-- towards the target, and the army's banner on it where the server's clock says the army is. The first army marches
-- from the castle on the watchtower, which breaks when it arrives.
local WatchTower = require "LuaScript/Scenes/WatchTower.lua"

local LINE = "WorldMap_A/MarchLine.prefab"
local MINUTE, HOUR = 60 * 1000, 60 * 60 * 1000
-- Cells as the map shows them; the realm counts rows the same way. `band` is the line's band of its texture, from 1 at
-- the bottom; a march with `ends` shows only that many units at each of its ends, fading inwards.
local MARCHES = {
  {from = {x = 12, y = 20}, to = WatchTower.cell, band = 3, minutes = 2, onArrival = WatchTower.fall},
  {from = {x = 10, y = 26}, to = {x = 6, y = 14}, band = 1, minutes = 3, ends = 2},
}

local MarchLayer = {marches = {}}

local function serverTime() return GameFrameWork.ServerTimeManager.instance.curTime end

-- Starts a march now, by the server's clock.
local function march(template, parent, plan)
  local line = Host.SceneObject.Instantiate(template, parent):GetComponent(LineSegmentSetting)
  local from, to = plan.from, plan.to
  line:SetPosition(from.x, from.y, to.x, to.y, from.y, to.y)
  line.LineType = plan.band
  if plan.ends then
    line.ShowLength = plan.ends
    line:SetShowType(1)
  end
  local startTime, duration = serverTime(), plan.minutes * MINUTE
  local cells = math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2)
  line:SetArmyTime(startTime, startTime + duration, startTime + duration, cells / (duration / HOUR))
  return {line = line, startTime = startTime, endTime = startTime + duration, onArrival = plan.onArrival}
end

-- Once a frame: an army whose time has come has arrived.
local function arrive()
  local now = serverTime()
  for _, each in ipairs(MarchLayer.marches) do
    if not each.hasArrived and now >= each.endTime then
      each.hasArrived = true
      if each.onArrival then each.onArrival() end
    end
  end
end

function MarchLayer.show(map)
  if #MarchLayer.marches > 0 then return end
  local target = WatchTower.cell
  WatchTower.raise(map.worldOf(target.x, target.y))
  GameFrameWork.AssetManager.LoadAsset(LINE, function(template)
    local lines = Host.SceneObject.Find("Lines").transform
    for _, plan in ipairs(MARCHES) do table.insert(MarchLayer.marches, march(template, lines, plan)) end
    GameFrameWork.LuaManager.mainTable.AddUpdateFun(arrive, MarchLayer)
  end)
end

function MarchLayer.hide()
  GameFrameWork.LuaManager.mainTable.RemoveUpdateFun(MarchLayer)
  MarchLayer.marches = {}
  WatchTower.forget()
end

return MarchLayer
