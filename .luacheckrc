std = "luajit"
max_line_length = 120
self = false

-- Every script that the framework starts defines `main`, and replies are decoded through `cjson`.
globals = {"main", "cjson"}

-- The framework's classes that the scripts name. They are not read-only, since scripts assign to their properties.
local classes = [[
  Host GameFrameWork ArrayList Hashtable
  CameraManager CustomDataControler GameManager LevelManager LuaScene PlatformManager SoundBankManager vp_Timer
  EventDelegate UICamera UIEventListener UIGrid UIInput UILabel UIScrollView UISprite UIText UITree UIWidget
  FogElementSetting GeomUtil LineSegmentSetting MeshUtils QuadSprite WorldMapBaseQuad WorldMapController WorldMapData
  ShaderMotionControl SiegeCameraControler SiegeMotionType SiegeSimpleAnimatorControl
  AnimatorPlayControl CameraControler CityClickType CityNpcMoveTaskList LightColorController ResourceMapController
  SceneMove WaterWaveEffect
  DynamicBakeMesh GPUSkinningPlayerMono GPUSkinningPlayerJoint
  SiegeArmyBehavior SiegeBattleData SiegeBulletBase SiegeNormalTroop SiegeTroopBase
  Vantrel_Core
]]
for class in classes:gmatch("%S+") do
  globals[#globals + 1] = class
end
