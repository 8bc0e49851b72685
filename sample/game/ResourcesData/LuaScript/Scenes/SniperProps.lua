-- What else stands on the range: a human of four skinned parts, combined and drawn at the level of detail that its
-- size on the screen calls for, who falls as a ragdoll when a round hits him, and a crate that a round breaks.
local Meshes = require "LuaScript/Core/Meshes.lua"

local ExtendFunction = Vantrel_Core.ExtendFunction

local HUMAN, CRATE = "Scenes/Sniper/Plot_F/Human/Human.gltf", "Scenes/Sniper/Crate.prefab"
local HUMAN_AT, CRATE_AT = Host.Vector3(-2.5, 0, 6), Host.Vector3(2.5, 0.4, 4)
local CRATE_SIZE = 0.8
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

-- Puts the human and the crate under `parent`, then calls `done`.
function SniperProps.load(parent, done)
  GameFrameWork.AssetManager.LoadAsset(HUMAN, function(human)
    placeHuman(human, parent)
    GameFrameWork.AssetManager.LoadAsset(CRATE, function(crate)
      placeCrate(crate, parent)
      done()
    end)
  end)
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
