-- What else stands on the range: a human of four skinned parts, combined and drawn at the level of detail that its
-- size on the screen calls for, who falls as a ragdoll when a round hits him, a crate that a round breaks, and a hut
-- lit by one of two light-map sets.
local Meshes = require "LuaScript/Core/Meshes.lua"

local ExtendFunction = Vantrel_Core.ExtendFunction

local HUMAN, CRATE = "Scenes/Sniper/Plot_F/Human/Human.gltf", "Scenes/Sniper/Crate.prefab"
local HUMAN_AT, CRATE_AT = Host.Vector3(-2.5, 0, 6), Host.Vector3(2.5, 0.4, 4)
local CRATE_SIZE = 0.8
local ROOM_SETS = "Scenes/Sniper/Room/Sets.asset"
-- The ragdoll's parts, up the spine: the bone's path under the human, the capsule's radius and its length in metres
-- up from the bone, and its mass in kilograms. The limbs go with the part that they hang from.
local PARTS = {
  {"Hips", 0.15, 0.3, 14},
  {"Hips/Spine/Spine1", 0.15, 0.15, 10},
  {"Hips/Spine/Spine1/Chest", 0.17, 0.15, 12},
  {"Hips/Spine/Spine1/Chest/Neck/Head", 0.1, 0.2, 5},
}
-- Metres a second that a round gives the part that it hits, and the haptic kind that a hit on him plays (a light
-- impact).
local KNOCK, HIT_HAPTIC = 5, 4

local SniperProps = {}

local function placeHuman(template, parent)
  local human = Host.SceneObject.Instantiate(template, parent)
  human.name = "Human"
  human.transform.position = HUMAN_AT
  -- He faces the hide.
  human.transform.rotation = Host.Quaternion.Euler(0, 180, 0)
  assert(ExtendFunction.LodGroup(human.transform), "the human has no parts to combine")
  local ragdoll = human:AddComponent(Host.RagdollManager)
  for _, part in ipairs(PARTS) do
    local path, radius, length, mass = unpack(part)
    ragdoll:AddBodyPart(human.transform:Find(path), radius, length, mass)
  end
  SniperProps.human, SniperProps.ragdoll = human, ragdoll
end

local function placeCrate(template, parent)
  local crate = Host.SceneObject.Instantiate(template, parent)
  crate.name = "Crate"
  crate:GetComponent(Host.MeshHolder).sharedMesh = Meshes.box()
  crate.transform.position = CRATE_AT
  crate.transform.localScale = Host.Vector3(CRATE_SIZE, CRATE_SIZE, CRATE_SIZE)
  SniperProps.crate = crate
end

-- The hut's walls take their light from the first map of the set in use, over the whole of each face.
local function bakeRoom(sets)
  local lit = Meshes.box()
  lit.uv2 = lit.uvs
  for _, holder in ipairs(Host.SceneObject.Find("Room"):GetComponentsInChildren(Host.MeshHolder)) do
    holder.sharedMesh = lit
    local renderer = holder.sceneObject:GetComponent(Host.MeshRenderer)
    renderer.lightmapIndex, renderer.lightmapScaleOffset = 0, Host.Vector4(1, 1, 0, 0)
  end
  SniperProps.sets = sets
end

local function load(path, callback) GameFrameWork.AssetManager.LoadAsset(path, callback) end

-- Puts the human and the crate under `parent` and readies the hut, then calls `done`.
function SniperProps.load(parent, done)
  load(HUMAN, function(human)
    placeHuman(human, parent)
    load(CRATE, function(crate)
      placeCrate(crate, parent)
      load(ROOM_SETS, function(sets)
        bakeRoom(sets)
        done()
      end)
    end)
  end)
end

local LIGHTING = {"ambientMode", "ambientSkyColor", "ambientEquatorColor", "ambientGroundColor", "fog", "fogColor",
                  "fogMode", "fogDensity"}

-- Lights the hut with its set of that title: its light maps, its ambient light and its fog. The scene's lighting as
-- it was before the first set is kept for `unlightRoom`.
function SniperProps.lightRoom(title)
  local lighting = Host.SceneLighting
  if not SniperProps.unlit then
    SniperProps.unlit = {}
    for _, key in ipairs(LIGHTING) do SniperProps.unlit[key] = lighting[key] end
  end
  for _, info in ipairs(SniperProps.sets.Infos) do
    if info.Title == title then
      ExtendFunction.SetLightMapData(info, info.Mode)
      local flat = info.AmbientMode == Host.AmbientMode.Flat
      lighting.ambientMode = info.AmbientMode
      lighting.ambientSkyColor = flat and info.AmbientColor or info.SkyColor
      lighting.ambientEquatorColor, lighting.ambientGroundColor = info.EquatorColor, info.GroundColor
      lighting.fog, lighting.fogColor, lighting.fogMode = info.UseFog, info.FogColor, info.FogMode
      lighting.fogDensity = info.FogDensity
      SniperProps.lit = title
      return
    end
  end
  error("the hut has no light-map set " .. title)
end

-- Puts the scene's lighting back as it was before the hut was lit.
function SniperProps.unlightRoom()
  if not SniperProps.unlit then return end
  for key, value in pairs(SniperProps.unlit) do Host.SceneLighting[key] = value end
  Host.SceneLightmaps.lightmaps = {}
  SniperProps.unlit, SniperProps.lit = nil, nil
end

local function under(transform, root)
  while transform and transform ~= root do transform = transform.parent end
  return transform ~= nil
end

-- What a round that hit `hit` along `direction` does to the props: true when it hit one of them.
function SniperProps.hit(hit, direction)
  local human, crate = SniperProps.human, SniperProps.crate
  if human and under(hit.transform, human.transform) then
    ExtendFunction.StartRagdoll(SniperProps.ragdoll, hit.transform, direction.normalized * KNOCK)
    ExtendFunction.Vibration(HIT_HAPTIC)
    return true
  end
  if crate and hit.transform == crate.transform then
    crate:GetComponent(Vantrel_Core.ItemBreakable):Break()
    return true
  end
  return false
end

return SniperProps
