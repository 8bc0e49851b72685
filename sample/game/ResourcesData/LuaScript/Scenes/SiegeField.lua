-- The siege field: a hero runs up the road to the left wall and strikes it. The camera rig follows the hero, and when
-- the blow lands it turns to look at that wall, whose stones flush red; the other wall, of the same template, keeps its
-- colour. `SiegeField.play(listener)` tells the listener each moment of that as it comes, with the game's time.
local Meshes = require "LuaScript/Core/Meshes.lua"

local NAME = "Siege.scene"
-- Where the hero stops: before the left wall, a little aside from the gate.
local TARGET = Host.Vector3(-1.6, 0, 6)
-- The clip event of the hero's blow, as the bus names it.
local BLOW = "SiegeEventType_1"
-- The struck wall's colour, and how long it takes to show.
local FLUSH, FLUSH_SECONDS = Host.Color(0.86, 0.32, 0.26, 1), 0.3
-- How long the hero stands before it runs, in seconds.
local STANDS_FOR = 1
-- The turn is done once the gaze points at the wall within this many degrees.
local TURNED_WITHIN = 0.5

local SiegeField = {moments = {}}

local onLoaded, listener, watching

local function find(name) return Host.SceneObject.Find(name) end

local function tell(name, details)
  local moment = {name = name, time = Host.Clock.time, details = details or {}}
  table.insert(SiegeField.moments, moment)
  if listener then listener(moment.name, moment.time, moment.details) end
end

-- The colour that a wall is drawn with now.
function SiegeField.colourOf(wall)
  return wall:GetComponent(Host.MeshRenderer).material.color
end

local function isNear(a, b)
  return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) < 0.01
end

-- Degrees between where the camera looks and the object.
function SiegeField.gazeOffset(object)
  local neck = SiegeField.rig.transform:Find("CameraNeck")
  local toObject = (object.transform.position - neck.position).normalized
  local cosine = math.max(-1, math.min(1, Host.Vector3.Dot(neck.forward, toObject)))
  return math.deg(math.acos(cosine))
end

function SiegeField:Init()
  CameraManager.instance:InitMainCamera()
  local walls = find("Walls").transform
  SiegeField.walls = {struck = walls:Find("LeftWall").sceneObject, other = walls:Find("RightWall").sceneObject}
  local mesh = Meshes.box()
  for _, object in ipairs({find("Ground"), find("Road"), SiegeField.walls.struck, SiegeField.walls.other}) do
    object:GetComponent(Host.MeshHolder).sharedMesh = mesh
  end
  SiegeField.hero = find("Hero"):GetComponent(SiegeSimpleAnimatorControl)
  SiegeField.rig = find("CameraRig"):GetComponent(SiegeCameraControler)
  onLoaded()
end

local function stopWatching()
  if watching then GameFrameWork.LuaManager.mainTable.RemoveUpdateFun(SiegeField) end
  watching = nil
end

function SiegeField:BeforeDispose()
  stopWatching()
  if SiegeField.unsubscribe then SiegeField.unsubscribe() end
  SiegeField.hero, SiegeField.rig, SiegeField.walls, SiegeField.unsubscribe, listener = nil, nil, nil, nil, nil
end

-- Calls the check once a frame, from the next frame on, until it gives true; then drops it.
local function watch(check)
  if not watching then
    watching = {}
    GameFrameWork.LuaManager.mainTable.AddUpdateFun(function()
      local checks = watching
      watching = {}
      for _, each in ipairs(checks) do
        if not each() then table.insert(watching, each) end
      end
      if #watching == 0 then stopWatching() end
    end, SiegeField)
  end
  table.insert(watching, check)
end

-- The blow lands: the wall flushes, and the camera turns to it.
local function strike()
  local wall = SiegeField.walls.struck
  tell("struck", {event = BLOW})
  wall:GetComponent(ShaderMotionControl):StartMotion(0, FLUSH, FLUSH_SECONDS, 0)
  SiegeField.rig:SetLookAtDir(wall.transform, true)
  watch(function()
    if not isNear(SiegeField.colourOf(wall), FLUSH) then return false end
    tell("tinted", {other = SiegeField.colourOf(SiegeField.walls.other)})
    return true
  end)
  watch(function()
    if SiegeField.gazeOffset(wall) > TURNED_WITHIN then return false end
    tell("turned")
    return true
  end)
end

-- The hero runs to the wall, and the rate of its run follows its speed.
local function send()
  local hero = SiegeField.hero
  hero:MoveTo(TARGET)
  tell("sent", {to = TARGET})
  local last
  watch(function()
    local at = hero.transform.position
    local step = last and (at - last).magnitude
    last = at
    if hero.curMotionName ~= "run" or not step or step == 0 then return false end
    tell("running", {rate = hero._anims[1]:GetFloat("runMotionSpeed"), step = step})
    return true
  end)
end

-- Plays the field's story: the hero stands a while, then runs to the wall and strikes it. `onMoment(moment, time,
-- details)`, if given, hears each moment as it comes, as `SiegeField.moments` keeps them: "sent", "running" (with the
-- rate of its run and the length of its last step), "arrived", "struck", "tinted" (with the other wall's colour) and
-- "turned".
function SiegeField.play(onMoment)
  listener = onMoment
  SiegeField.moments = {}
  local hero = SiegeField.hero
  hero.onMoveEnd = function()
    tell("arrived", {at = hero.transform.position})
    hero:PlayerMotion(SiegeMotionType.attack)
  end
  local bus = GameFrameWork.EventManager.instance
  local token = bus:AddHandler(BLOW, strike, hero.sceneObject)
  SiegeField.unsubscribe = function() bus:DelHandler(BLOW, token) end

  local start = Host.Clock.time
  watch(function()
    if Host.Clock.time < start + STANDS_FOR then return false end
    send()
    return true
  end)
end

-- The time of the first moment of that name, with its details; nil before it has come.
function SiegeField.moment(name)
  for _, moment in ipairs(SiegeField.moments or {}) do
    if moment.name == name then return moment.time, moment.details end
  end
end

function SiegeField.load(callback)
  onLoaded = callback
  if not LevelManager.instance:GetSceneByName(NAME) then LuaScene(SiegeField, NAME) end
  LevelManager.instance:LoadLevel(NAME)
end

return SiegeField
