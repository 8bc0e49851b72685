-- The resource map, which the player drags about; it glides on a little when let go, and its clouds drift west.
local Meshes = require "LuaScript/Core/Meshes.lua"

local NAME = "ResourceMap.scene"

local ResourceMapScene = {}

local onLoaded

function ResourceMapScene:Init()
  CameraManager.instance:InitMainCamera()
  local square = Meshes.quad()
  for _, name in ipairs({"Land/BgQuad", "Land/Clouds"}) do
    Host.SceneObject.Find(name):GetComponent(Host.MeshHolder).sharedMesh = square
  end
  ResourceMapScene.camera = CameraManager.instance.main_camera
  ResourceMapScene.controller = Host.SceneObject.Find("Land"):GetComponent(ResourceMapController)
  ResourceMapScene.clouds = Host.SceneObject.Find("Land/Clouds"):GetComponent(Host.MeshRenderer)
  onLoaded()
end

function ResourceMapScene:BeforeDispose()
  ResourceMapScene.camera, ResourceMapScene.controller, ResourceMapScene.clouds = nil, nil, nil
end

function ResourceMapScene.load(callback)
  onLoaded = callback
  if not LevelManager.instance:GetSceneByName(NAME) then LuaScene(ResourceMapScene, NAME) end
  LevelManager.instance:LoadLevel(NAME)
end

return ResourceMapScene
