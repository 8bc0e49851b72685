-- The siege field: a hero runs up the road to the left wall and strikes it. The camera rig follows the hero, and when
-- the blow lands it turns to look at that wall, whose stones flush red; the other wall, of the same template, keeps its
-- colour. `SiegeField.play(listener)` tells the listener each moment of that as it comes, with the game's time.
-- Behind the walls a crowd of soldiers can be raised, and beside the road the figure can stand played two ways.
local Meshes = require "LuaScript/Core/Meshes.lua"
local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"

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
-- Where the camera first stands, and the point that it looks at.
local firstView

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
  firstView = {at = SiegeField.rig.transform.position, gaze = SiegeField.hero.transform.position}
  onLoaded()
end

local function stopWatching()
  if watching then GameFrameWork.LuaManager.mainTable.RemoveUpdateFun(SiegeField) end
  watching = nil
end

function SiegeField:BeforeDispose()
  stopWatching()
  SiegeBattle.dismiss()
  if SiegeField.unsubscribe then SiegeField.unsubscribe() end
  SiegeField.hero, SiegeField.rig, SiegeField.walls, SiegeField.unsubscribe, listener = nil, nil, nil, nil, nil
  SiegeField.crowd, SiegeField.figures = nil, nil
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

-- The crowd beyond the hero, facing the camera's first gaze in rows across it: front ranks near enough for the full
-- mesh, and behind a gap the reserve, far enough for the lower-detail one and wider than the view, so that those at its
-- sides are culled. The gap keeps the two apart in the order of drawing, so that each is one run of instances. Each
-- soldier plays "stand" or "run" from its own point in the clip, picked from the game's one random source, so that
-- with the setting "randomSeed" the crowd looks the same in every run.
local CROWD = {
  template = "Siege_A/Soldier.prefab", clips = {"stand", "run"},
  -- The middle of the front row, the way into the crowd, and the way along a row; a metre between soldiers.
  front = Host.Vector3(-7, 0, 8.5), inward = Host.Vector3(-0.6, 0, 0.8), along = Host.Vector3(0.8, 0, 0.6),
  -- Each block: its columns and rows, and how far its first row is from the front.
  blocks = {{columns = 20, rows = 6, from = 0}, {columns = 47, rows = 40, from = 12}},
}
-- The ground, stretched so that the crowd stands on it, about the camera so that it is drawn before the crowd.
local FIELD = {position = Host.Vector3(0, -0.1, 0), scale = Host.Vector3(200, 0.2, 200)}

local function load(path, callback) GameFrameWork.AssetManager.LoadAsset(path, callback) end

-- A uniform pick in [0, 1).
local function pick() return Host.Random.Range(0, 1000000) / 1000000 end

local function stretchGround()
  local ground = find("Ground").transform
  ground.position, ground.localScale = FIELD.position, FIELD.scale
end

-- Raises the crowd of 2,000 soldiers, then calls `callback(monos)` with their players, front rank first.
function SiegeField.raiseCrowd(callback)
  load(CROWD.template, function(template)
    stretchGround()
    local crowd = Host.SceneObject("Crowd")
    -- The figure faces -z as it is drawn: turned so, it faces the way out of the block.
    local facing = Host.Quaternion.LookRotation(CROWD.inward, Host.Vector3(0, 1, 0))
    local monos = {}
    for _, block in ipairs(CROWD.blocks) do
      for row = 0, block.rows - 1 do
        for column = 0, block.columns - 1 do
          local soldier = Host.SceneObject.Instantiate(template, crowd.transform)
          local across = column - (block.columns - 1) / 2
          soldier.transform.position = CROWD.front + CROWD.along * across + CROWD.inward * (block.from + row)
          soldier.transform.rotation = facing
          local mono = soldier:GetComponent(GPUSkinningPlayerMono)
          mono:Init()
          mono.Player:Play(CROWD.clips[Host.Random.Range(1, #CROWD.clips + 1)], true)
          mono.Player.NormalizedTime = pick()
          table.insert(monos, mono)
        end
      end
    end
    SiegeField.crowd = monos
    callback(monos)
  end)
end

-- Holds the camera where it first stood, looking where it first looked, as the crowd was laid out for.
function SiegeField.viewCrowd()
  local rig = SiegeField.rig
  rig.enabled = false
  rig.transform.position = firstView.at
  rig.transform:Find("CameraNeck"):LookAt(firstView.gaze)
end

-- Sends the crowd away but for the soldier of that player, if given, and gives the camera back to its rig.
function SiegeField.dismissCrowd(keep)
  for _, mono in ipairs(SiegeField.crowd or {}) do
    if mono ~= keep then mono.sceneObject:Destroy() end
  end
  SiegeField.crowd = keep and {keep} or nil
  SiegeField.rig.enabled = true
end

-- Where the camera looks at a battle from: high behind its near side, at a point a little beyond its middle.
local BATTLE_VIEW = {eye = Host.Vector3(0, 21, -31), gaze = Host.Vector3(0, 0, 3)}

-- Holds the camera over the battle whose middle is `centre`, with perspective, on a field wide enough for it.
function SiegeField.viewBattle(centre)
  stretchGround()
  local rig = SiegeField.rig
  rig.enabled = false
  local neck = rig.transform:Find("CameraNeck")
  neck.sceneObject:GetComponent(Host.Camera).orthographic = false
  neck.position = centre + BATTLE_VIEW.eye
  neck:LookAt(centre + BATTLE_VIEW.gaze)
end

-- The mesh that a crowd's player draws now.
function SiegeField.meshOf(mono) return mono.sceneObject:GetComponent(Host.MeshHolder).sharedMesh end

-- How many of the crowd are in view on the full mesh (`near`) and on the lower one (`far`), and how many out of view
-- (`hidden`).
function SiegeField.crowdCount()
  local count = {near = 0, far = 0, hidden = 0}
  for _, mono in ipairs(SiegeField.crowd or {}) do
    local band = not mono.Player.Visible and "hidden" or SiegeField.meshOf(mono) == mono.mesh and "near" or "far"
    count[band] = count[band] + 1
  end
  return count
end

-- Where the two figures stand, a metre apart and turned to face +z, and the camera that looks at them from their front,
-- its back to the walls and the crowd, with no perspective, so that the two are drawn alike; its half-height in metres
-- makes a metre a whole number of pixels on screens 480 and 1,136 pixels high.
local FIGURES = {at = Host.Vector3(-9, 0, -8), eye = Host.Vector3(-9.5, 0.9, 4), size = 1.6,
                 turn = Host.Quaternion.Euler(Host.Vector3(0, 180, 0))}

-- Stands the figure played two ways side by side, each in its first frame of `clip`, and turns the camera to them.
-- Calls `callback(figures)` with `figures.skinned` (its `GPUSkinningPlayerMono`) and `figures.flipbook` (its
-- `DynamicBakeMesh`) once both are ready.
function SiegeField.standFigures(clip, callback)
  load("Siege_A/Figures.prefab", function(template)
    local pair = Host.SceneObject.Instantiate(template)
    pair.transform.position, pair.transform.rotation = FIGURES.at, FIGURES.turn
    local skinned = pair.transform:Find("Skinned"):GetComponent(GPUSkinningPlayerMono)
    local flipbook = pair.transform:Find("Flipbook"):GetComponent(DynamicBakeMesh)
    skinned:Init()
    skinned.Player:Play(clip, true)
    flipbook:ChangeMotion(clip, true)

    local rig = SiegeField.rig
    rig.enabled = false
    local neck = rig.transform:Find("CameraNeck")
    local camera = neck.sceneObject:GetComponent(Host.Camera)
    camera.orthographic, camera.orthographicSize = true, FIGURES.size
    neck.position = FIGURES.eye
    neck.rotation = FIGURES.turn
    SiegeField.figures = {skinned = skinned, flipbook = flipbook}
    callback(SiegeField.figures)
  end)
end

-- The two figures' shapes in a picture of them: for each, the set of its pixels ("x:y" from the pixel of its feet) in a
-- box 0.9 m wide and 2 m high about it, a pixel being the figure's where it is orange, neither sky nor grass. The two
-- stand a whole number of pixels apart, and the flip-book's feet are counted from the skinned one's, so that the two
-- shapes are measured from the same point of the pixel grid.
function SiegeField.silhouettes(screen)
  local camera = SiegeField.rig.transform:Find("CameraNeck").sceneObject:GetComponent(Host.Camera)
  local perMetre = Host.Screen.height / (2 * camera.orthographicSize)
  local half, top = math.floor(0.45 * perMetre), math.ceil(2 * perMetre)
  local function round(x) return math.floor(x + 0.5) end
  local function shape(x0, y0)
    local pixels, count = {}, 0
    for y = math.max(y0 - 2, 0), math.min(y0 + top, Host.Screen.height - 1) do
      for x = math.max(x0 - half, 0), math.min(x0 + half, Host.Screen.width - 1) do
        local colour = screen:GetPixel(x, y)
        if colour.r > colour.g and colour.r > colour.b + 0.05 then
          pixels[(x - x0) .. ":" .. (y - y0)] = true
          count = count + 1
        end
      end
    end
    return {pixels = pixels, count = count}
  end
  local figures = SiegeField.figures
  local skinned = camera:WorldToScreenPoint(figures.skinned.transform.position)
  local flipbook = camera:WorldToScreenPoint(figures.flipbook.transform.position)
  local x0, y0 = round(skinned.x), round(skinned.y)
  return shape(x0, y0), shape(x0 + round(flipbook.x - skinned.x), y0 + round(flipbook.y - skinned.y))
end

-- The pixels that one of two shapes has and the other lacks.
function SiegeField.shapeDifference(a, b)
  local count = 0
  for key in pairs(a.pixels) do count = count + (b.pixels[key] and 0 or 1) end
  for key in pairs(b.pixels) do count = count + (a.pixels[key] and 0 or 1) end
  return count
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
