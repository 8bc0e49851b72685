-- The sniper's range: a mode of its own, in its own scene. A round puts three pooled targets in their lanes; the scope
-- zooms on the right-hand one, a shot from the middle of the view finds it, rings it with a placed sound, and the
-- bullet camera follows the round there in slow motion. The best score is kept in the mode's save.
local Meshes = require "LuaScript/Core/Meshes.lua"
local SniperProps = require "LuaScript/Scenes/SniperProps.lua"

local Vantrel = Vantrel_Core
local ExtendFunction, GameConstant = Vantrel.ExtendFunction, Vantrel.GameConstant

local SCENE = "Scenes/Sniper/SniperScene.scene"
local ROOT = "Assets/ResourcesData/"
local TARGET, EAR = "Scenes/Sniper/Target.prefab", "Scenes/Sniper/Ear.prefab"
local PRELOADS = {TARGET, EAR, GameConstant.SOUND_PLAYER}
local LANES = {"Left", "Middle", "Right"}
local HOME, SCOPE = "Scenes/Sniper/UI/Panels/HomePanel.prefab", "Scenes/Sniper/UI/Panels/ScopePanel.prefab"
local ZOOMED_FIELD, ZOOM_SECONDS = 10, 0.4
local SLOW_MOTION = 0.25
local RANGE = 200 -- metres
-- A ring is this wide on the target's face, in metres; the bull's eye scores 6.
local RING_WIDTH = 0.115

local SniperRange = {
  -- How often the mode's scene was entered, the views by their module's name, and the latest shot.
  entries = 0,
  views = {},
}

local box = nil

local function manager() return Vantrel.SniperGameManager.Instance end
local function views() return Vantrel.UIManager.Instance end
local function find(path) return Host.SceneObject.Find(path) end

local function giveMeshes(object)
  for _, holder in ipairs(object:GetComponentsInChildren(Host.MeshHolder)) do
    if holder.sharedMesh == nil then holder.sharedMesh = box end
  end
end

-- The quad faces the hide; the boxes stand about it.
local function dressTarget(target)
  giveMeshes(target)
  target.transform:Find("Face").sceneObject:GetComponent(Host.MeshHolder).sharedMesh = Meshes.quad()
end

local function placeTarget(lane)
  return manager():LoadResIntoBattleNode({path = ROOT .. TARGET, position = find("Lanes/" .. lane).transform.position,
                                          loadCall = dressTarget})
end

-- A round brings the targets and its own listener, since the mode silences the scene's.
local function startRound()
  manager():EnterOrExitBattle(true)
  local hide = find("Hide").transform
  manager():LoadResIntoBattleNode({path = ROOT .. EAR, position = hide.position, loadByPool = false})
  SniperRange.targets = {}
  for _, lane in ipairs(LANES) do SniperRange.targets[lane] = placeTarget(lane) end
end

local function preload(paths, done)
  local left = #paths
  for _, path in ipairs(paths) do
    manager():AssetsPreloadAndCache(ROOT .. path, function()
      left = left - 1
      if left == 0 then done() end
    end, nil)
  end
end

local function entered(callback)
  SniperRange.entries = SniperRange.entries + 1
  box = box or Meshes.box()
  for _, name in ipairs({"Meadow", "Berm", "Bullet/Round", "Show"}) do giveMeshes(find(name)) end
  find("Lamp"):GetComponent(Vantrel.EmitterCtrl):SetCamera(SniperRange.camera())
  preload(PRELOADS, function()
    startRound()
    SniperProps.load(manager():GetBattleNode(), function()
      manager():GoHome()
      callback()
    end)
  end)
end

-- Enters the range from wherever the game is; `callback` runs once the round is set and the home view is asked for.
function SniperRange.load(callback)
  GameFrameWork.AssetManager.LoadAsset(SCENE, function()
    ExtendFunction.LoadSniperScene("SniperScene", function() entered(callback) end)
  end)
end

-- The views tell the mode when they are open.
function SniperRange.opened(name, view) SniperRange.views[name] = view end

function SniperRange.best()
  local ok, saved = pcall(cjson.decode, manager():ReadData())
  return ok and type(saved) == "table" and tonumber(saved.best) or 0
end

function SniperRange.camera() return find("Hide"):GetComponent(Host.Camera) end

-- Turns the hide to the right-hand target, zooms in and shows the scope.
function SniperRange.takeAim()
  local camera = SniperRange.camera()
  SniperRange.unzoomed = camera.fieldOfView
  local target = SniperRange.targets.Right.transform
  camera.transform:LookAt(target:TransformPoint(Host.Vector3(0, 1.6, 0)))
  views():CloseView(HOME, function() SniperRange.views.HomePanel = nil end)
  views():OpenView(SCOPE, nil, function()
    ExtendFunction.DOFieldOfView(camera, ZOOMED_FIELD, ZOOM_SECONDS, 1, function() SniperRange.zoomed = true end)
  end)
end

local function rings(target, point)
  local face = target.transform:TransformPoint(Host.Vector3(0, 1.6, 0))
  return math.max(0, 6 - math.floor((point - face).magnitude / RING_WIDTH))
end

local function keepBest(score)
  if score <= SniperRange.best() then return end
  manager():SaveData(cjson.encode({best = score}))
end

-- After the flight: the clock runs at its pace again, the hide looks down the range, and the target that was hit goes
-- back to the pool, which puts it in its lane anew.
local function land(shot, flight, hideCamera)
  shot.landedAt, shot.landedAtGame = Host.Clock.unscaledTime, Host.Clock.time
  Host.Clock.timeScale = 1
  flight.sceneObject:SetActive(false)
  hideCamera.enabled = true
  hideCamera.fieldOfView = SniperRange.unzoomed
  hideCamera.transform.rotation = Host.Quaternion.identity
  keepBest(shot.rings)
  manager():RecycleObj(shot.target.sceneObject)
  shot.again = placeTarget(shot.lane)
  SniperRange.shot = shot
  manager():GoHome()
end

-- Shoots along the ray through the middle of the view. A miss changes nothing; a hit on the human or the crate knocks
-- him down or breaks it; a hit on a target rings it and sends the bullet camera after the round.
function SniperRange.fire()
  local camera = SniperRange.camera()
  local ray = camera:ScreenPointToRay(Host.Vector3(camera.pixelWidth / 2, camera.pixelHeight / 2, 0))
  local hit = ExtendFunction.GetRayCastFirstOfAll(ray, RANGE)
  if hit.distance < 0 or SniperProps.hit(hit, ray.direction) then return end
  local target = hit.transform
  local lane
  for name, placed in pairs(SniperRange.targets) do
    if placed.transform == target then lane = name end
  end
  ExtendFunction.Play3DSound("TargetHit", target.sceneObject)
  local shot = {target = target, lane = lane, point = hit.point, distance = hit.distance,
                rings = rings(target, hit.point), firedAt = Host.Clock.unscaledTime, firedAtGame = Host.Clock.time}
  SniperRange.shot = nil
  views():CloseView(SCOPE, function() SniperRange.views.ScopePanel = nil end)

  Host.Clock.timeScale = SLOW_MOTION
  camera.enabled = false
  local bullet = find("Bullet/Path")
  local flight = bullet.transform:Find("CameraRoot")
  flight.sceneObject:SetActive(true)
  shot.flight = bullet:GetComponent(Vantrel.BulletPath)
  shot.flight:Run(flight, target, camera.transform.position, hit.point, function() land(shot, flight, camera) end)
  SniperRange.flying = shot
end

-- Plays the range's cut-scene, in which a shutter slides in front of the lamp; gives its length in seconds.
function SniperRange.playShow() return ExtendFunction.PlayCutScene(find("Show")) end

-- Ends the mode and goes back to the game's home screen.
function SniperRange.leave()
  local HillScene = require "LuaScript/Scenes/HillScene.lua"
  local Ui = require "LuaScript/Core/Ui.lua"
  views():Dispose()
  SniperProps.unlightRoom()
  manager():EnterOrExitBattle(false)
  manager().sceneObject:Destroy()
  SniperRange.views = {}
  HillScene.load(function() Ui.open(Ui.HOME) end)
end

return SniperRange
