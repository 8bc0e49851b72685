-- The city: buildings that the player taps, townsfolk who walk its roads, the opening of a new area, the light of the
-- time of day, hills in fog, a ripple on the pond and, in a close-up, the lord of the keep.
-- `CityScene.taps` keeps the buildings tapped, by their names, in order; `CityScene.heard` what the opening's fire did.
local CityData = require "LuaScript/Game/CityData.lua"
local Events = require "LuaScript/Core/Events.lua"
local Meshes = require "LuaScript/Core/Meshes.lua"

local NAME = "City.scene"
-- The middle of the pond, where a tap on the water starts a ripple.
local POND = Host.Vector3(24, -41.25, 0)
-- The building whose tap opens the close-up of its lord.
local KEEP = "keep"

local CityScene = {taps = {}, heard = {}}

local onLoaded, unsubscribers = nil, {}

-- A range of hills one unit wide and high about its origin: peaks of different heights on a common foot.
local function hills()
  local PEAKS = {{-0.5, 0.1}, {-0.25, 0.5}, {0.05, 0.2}, {0.3, 0.45}, {0.5, 0}}
  local vertices, triangles = {}, {}
  for index = 1, #PEAKS - 1 do
    local left, right = PEAKS[index][1], PEAKS[index + 1][1]
    local first = #vertices
    table.insert(vertices, Host.Vector3(left - 0.15, -0.5, 0))
    table.insert(vertices, Host.Vector3((left + right) / 2, PEAKS[index + 1][2], 0))
    table.insert(vertices, Host.Vector3(right + 0.15, -0.5, 0))
    for _, corner in ipairs({0, 1, 2}) do table.insert(triangles, first + corner) end
  end
  for index, vertex in ipairs(vertices) do
    vertices[index] = Host.Vector3(math.max(-0.5, math.min(0.5, vertex.x)), vertex.y, 0)
  end
  local mesh = Host.Mesh()
  mesh.vertices, mesh.triangles = vertices, triangles
  return mesh
end

local function find(path) return Host.SceneObject.Find(path) end
local function component(path, class) return find(path):GetComponent(class) end

local function listen(name, handler) table.insert(unsubscribers, Events.on(name, handler)) end

-- The opening's fire burns between its two events, which name the fire.
local function watchTheFire()
  local fire = find("OpenArea").transform:Find("Fire").sceneObject -- inactive, so not found by its path
  listen("StartOpenAreaFireEffect", function(which)
    table.insert(CityScene.heard, "fire " .. tostring(which) .. " started")
    fire:SetActive(true)
  end)
  listen("EndOpenAreaFireEffect", function(which)
    table.insert(CityScene.heard, "fire " .. tostring(which) .. " ended")
    fire:SetActive(false)
  end)
end

function CityScene:Init()
  CameraManager.instance:InitMainCamera()
  local range = hills()
  for _, name in ipairs({"Far Hills", "Near Hills"}) do component(name, Host.MeshHolder).sharedMesh = range end
  component("Lord/Floor", Host.MeshHolder).sharedMesh = Meshes.box()
  CityScene.camera = CameraManager.instance.main_camera
  CityScene.mover = component("Camera Move", SceneMove)
  CityScene.ripple = component("Main Camera", WaterWaveEffect)
  CityScene.daylight = component("Town", LightColorController)
  CityScene.openArea = component("OpenArea", AnimatorPlayControl)
  CityScene.rig = component("Lord/Rig", CameraControler)
  CityScene.closeUpCamera = component("Lord/Rig/CameraNeck/Camera", Host.Camera)
  CityScene.walkers = {}
  for _, name in ipairs({"Ada", "Ben"}) do
    CityScene.walkers[name] = component("Walkers/" .. name, CityNpcMoveTaskList)
  end
  CityScene.taps, CityScene.heard = {}, {}
  UIEventListener.Get(find("Pond")).onClick = function() CityScene.rippleThePond() end
  watchTheFire()
  onLoaded()
end

function CityScene:BeforeDispose()
  for _, unsubscribe in ipairs(unsubscribers) do unsubscribe() end
  unsubscribers = {}
  CityScene.camera, CityScene.mover, CityScene.ripple, CityScene.daylight = nil, nil, nil, nil
  CityScene.openArea, CityScene.rig, CityScene.closeUpCamera, CityScene.walkers = nil, nil, nil, nil
  CityScene.isCloseUp, CityData.isMove = nil, false
end

-- The townsfolk stand until they are sent on their ways.
function CityScene.startWalkers()
  for _, walker in pairs(CityScene.walkers) do walker:Play() end
end

-- The new area opens with its short scene.
function CityScene.openTheNewArea()
  CityScene.heard = {}
  CityScene.openArea:Play()
end

-- The lord of the keep, through the rig's camera. The rig runs only while it is shown, and comes to its place at once.
function CityScene.closeUp()
  CityScene.isCloseUp = true
  CityData.isMove = true -- the city below takes no taps meanwhile
  CityScene.rig.enabled = true
  CityScene.rig:ForceUpdatePosition()
  CityScene.rig:ForceUpdateLookAtDir()
  CityScene.closeUpCamera.enabled = true
end

function CityScene.leaveCloseUp()
  CityScene.isCloseUp = nil
  CityData.isMove = false
  CityScene.rig.enabled = false
  CityScene.closeUpCamera.enabled = false
end

-- A building's script tells of each tap that reaches it.
function CityScene.tapped(name)
  table.insert(CityScene.taps, name)
  if name == KEEP then CityScene.closeUp() end
end

-- The time of day, from 0 at dawn through 0.5 at noon to 1 at night.
function CityScene.setTimeOfDay(time)
  CityScene.daylight.time = time
end

-- The colour that the keep is drawn with now.
function CityScene.keepColour()
  return component("Town/Keep", Host.SpriteRenderer).color
end

-- A ripple spreads from the middle of the pond.
function CityScene.rippleThePond()
  CityScene.ripple:Wave(POND, false)
end
CityScene.POND = POND

function CityScene.load(callback)
  onLoaded = callback
  if not LevelManager.instance:GetSceneByName(NAME) then LuaScene(CityScene, NAME) end
  LevelManager.instance:LoadLevel(NAME)
end

return CityScene
