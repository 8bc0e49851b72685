-- The hill behind the home screen. Its castle grows with the player's.
local Castle = require "LuaScript/Game/Castle.lua"
local Events = require "LuaScript/Core/Events.lua"

local NAME = "Hill.scene"

local HillScene = {}

local onLoaded, unsubscribe

-- The children of "Castle" are what the levels add, in their order.
local function showLevel()
  local parts = Host.SceneObject.Find("Castle").transform
  for level = 1, parts.childCount do
    parts:GetChild(level - 1).sceneObject:SetActive(level <= Castle.state.level)
  end
end

function HillScene:Init()
  CameraManager.instance:InitMainCamera()
  showLevel()
  unsubscribe = Events.on("CASTLE_CHANGED", showLevel)
  onLoaded()
end

function HillScene:BeforeDispose()
  if unsubscribe then unsubscribe() end
end

function HillScene.load(callback)
  onLoaded = callback
  if not LevelManager.instance:GetSceneByName(NAME) then
    LuaScene(HillScene, NAME) -- registers itself with the level manager
  end
  LevelManager.instance:LoadLevel(NAME)
end

return HillScene
