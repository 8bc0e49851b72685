-- What else stands on the range: a human of four skinned parts, combined into three levels of detail and drawn at the
-- one that his size on the screen calls for, who falls as a ragdoll when a round hits him, a crate that a round breaks,
-- and a hut lit by one of two light-map sets.
local Meshes = require "LuaScript/Core/Meshes.lua"

local ExtendFunction = Vantrel_Core.ExtendFunction

local HUMAN, CRATE = "Scenes/Sniper/Plot_F/Human/Human.gltf", "Scenes/Sniper/Crate.prefab"
local HUMAN_AT, CRATE_AT = Host.Vector3(-2.5, 0, 6), Host.Vector3(2.5, 0.4, 4)
local CRATE_SIZE = 0.8
local ROOM_SETS = "Scenes/Sniper/Room/Sets.asset"
-- The human's lowest meshes, which share a bundle with his low ones and are named after his parts with "_LOD2"; and
-- the share of a view's height below which he is drawn with them, where the low level shows above it.
local LOWEST_MESHES, LOWEST_SUFFIX = "Scenes/Sniper/Plot_F/Human/Meshes/Human/Lowest.mesh", "_LOD2"
local LOW_HEIGHT = 0.08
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

local function level(height, renderer)
  local lod = Host.LOD()
  lod.screenRelativeTransitionHeight, lod.renderers = height, {renderer}
  return lod
end

-- Below the "high" and "low" that the group was made of, a third level: the parts take their lowest meshes and are
-- combined into "lowest", then put away again.
local function addLowest(human, meshes)
  local group = human:GetComponent(Host.LODGroup)
  local levels = group:GetLODs()
  local high, low = levels[1].renderers[1], levels[2].renderers[1]
  local byName = {}
  for _, mesh in ipairs(meshes) do byName[mesh.name] = mesh end
  local parts = {}
  for _, skin in ipairs(human:GetComponentsInChildren(Host.SkinnedMeshRenderer, true)) do
    if skin ~= high and skin ~= low then
      local name = skin.sceneObject.name
      skin.sharedMesh = assert(byName[name .. LOWEST_SUFFIX], "the human's " .. name .. " has no lowest mesh")
      skin.sceneObject:SetActive(true)
      table.insert(parts, skin)
    end
  end
  local lowest = ExtendFunction.CombineMeshMat(human.transform, "lowest", {high.transform, low.transform})
  for _, skin in ipairs(parts) do skin.sceneObject:SetActive(false) end
  group:SetLODs({level(levels[1].screenRelativeTransitionHeight, high), level(LOW_HEIGHT, low),
                 level(0, lowest:GetComponent(Host.SkinnedMeshRenderer))})
  group:RecalculateBounds()
end

-- Calls `done` once the human stands with his three levels. His low meshes come from the same bundle as the lowest,
-- and the answers keep the order of the requests, so "low" is whole by then too.
local function placeHuman(template, parent, done)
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
  GameFrameWork.AssetManager.LoadMeshesAsset(LOWEST_MESHES, function(meshes)
    addLowest(human, assert(meshes, "the human's lowest meshes did not load"))
    done()
  end)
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
    placeHuman(human, parent, function()
      load(CRATE, function(crate)
        placeCrate(crate, parent)
        load(ROOM_SETS, function(sets)
          bakeRoom(sets)
          done()
        end)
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
