-- The siege battle: two squads a side, 200 soldiers each, a block of footmen before a block of archers. The squads walk
-- at each other, their soldiers surround their targets and strike on their cool-downs, and the archers loose arrows
-- with tails. Every number of a blow is this script's; the framework only counts how many soldiers a squad still shows
-- for its hit points. The game's global data names this table "SiegeBattleControler": the framework calls its
-- `TroopDead` when a squad falls.
local Meshes = require "LuaScript/Core/Meshes.lua"

-- `attacks` counts the attacks begun, `shots` the arrows loosed.
local SiegeBattle = {squads = {}, fallen = {}, attacks = 0, shots = 0}

local ARROW, SOLDIERS = "Siege_A/Arrow.prefab", 200
local ZERO = Host.Vector3(0, 0, 0)
-- Where the field lies: the middle of the battle, and the way from the blue side to the red one.
local FIELD = {centre = Host.Vector3(0, 0, -40), ahead = Host.Vector3(0, 0, 1)}

-- What a kind of soldier does: its formation (columns, rows and metres between soldiers), how far from the middle its
-- block stands, its reach (the soldier's, and its squad's, in grid units), its cool-down in seconds, its speed (in
-- thousandths of a metre a frame) and the damage of one of its blows, drawn between the two numbers.
local KINDS = {
  footman = {columns = 20, rows = 10, spacing = 0.7, from = 9, reach = 0.4, squadReach = 1, attackCD = 1.2,
             speed = 50, blow = {0.2, 0.4}},
  archer = {columns = 20, rows = 10, spacing = 0.7, from = 17, reach = 16, squadReach = 14, attackCD = 2.4,
            speed = 40, blow = {0.15, 0.3}, shoots = true},
}
-- The two sides: blue attacks from the near end, red holds the far one; blue's blows weigh a quarter more.
local SIDES = {
  {name = "blue", template = "Siege_A/BlueSoldier.prefab", isAttack = true, toward = 1, might = 1.25},
  {name = "red", template = "Siege_A/RedSoldier.prefab", isAttack = false, toward = -1, might = 1},
}
-- A squad's hit points, and the radius of a soldier in metres.
local HIT_POINTS, RADIUS = 100, 0.3

local listener, arrowTemplate, root
-- The arrow that each archer holds while its attack winds up.
local nocked = {}

local function pick(range) return range[1] + (range[2] - range[1]) * Host.Random.Range(0, 1000000) / 1000000 end

-- Whether the soldier is there and stands: a body that has vanished is gone from the scene.
local function stands(soldier) return soldier and Host.Object.IsAlive(soldier) and not soldier.isDead end

local function tell(name, details)
  if listener then listener(name, details or {}) end
end

-- The squads of the other side that still stand, footmen first.
local function foesOf(squad)
  local foes = {}
  for _, other in ipairs(SiegeBattle.squads) do
    if other.side ~= squad.side and not other.isFallen then table.insert(foes, other) end
  end
  return foes
end

-- A blow, with this side's weight, on the soldier if it still stands.
local function strike(squad, target)
  if not stands(target) then return end
  tell("struck", {soldier = target})
  target:DamageHandler(pick(squad.kind.blow) * squad.side.might, ZERO, 0, true)
end

-- The arrow lands: it strikes its soldier, and goes back to its pool.
local function land(arrow, squad, target)
  local targetAt = stands(target) and target.transform.position
  tell("landed", {at = arrow.transform.position, target = target, targetAt = targetAt})
  strike(squad, target)
  arrow:Recycle()
end

-- An attack begins: an archer nocks an arrow at its hand, turned towards its target.
local function onAttack(squad, soldier)
  SiegeBattle.attacks = SiegeBattle.attacks + 1
  tell("attacked", {soldier = soldier, squad = squad})
  if not squad.kind.shoots then return end
  local target = soldier.attackTargetArmy
  local arrow = target and SiegeBulletBase.GetBullet("arrow")
  if not arrow then return end
  local joint = soldier.sceneObject:GetComponentInChildren(GPUSkinningPlayerJoint)
  arrow:ReadyShot(soldier, joint and joint.transform or soldier.transform, target.transform)
  nocked[soldier] = arrow
end

-- The attack's blow comes as the soldier leaves its attack: a footman strikes, an archer looses its arrow. One that
-- died meanwhile, or whose battle was halted, puts its arrow back.
local function onBlow(squad, soldier)
  local target = SiegeBattleData.isBattling and soldier.attackTargetArmy
  if not squad.kind.shoots then return strike(squad, target) end
  local arrow = nocked[soldier]
  nocked[soldier] = nil
  if not arrow then return end
  if soldier.isDead or not stands(target) then return arrow:Recycle() end
  arrow.onDamageHandler = function() land(arrow, squad, target) end
  arrow:Init(target, target.transform.position, soldier.myTroop, false)
  SiegeBattle.shots = SiegeBattle.shots + 1
  tell("loosed", {arrow = arrow})
end

local function onDead(squad, soldier)
  local arrow = nocked[soldier]
  if arrow then
    nocked[soldier] = nil
    arrow:Recycle()
  end
  tell("died", {soldier = soldier, squad = squad})
end

-- A squad that has no foe left takes the next one of the other side, or celebrates when none stands.
local function searchTarget(troop)
  local squad = troop.parmSelf
  local foe = foesOf(squad)[1]
  if foe then return troop:AddAttackTarget(0, foe.troop) end
  troop:Celebrate()
end

local function raiseSquad(template, side, kindName)
  local kind = KINDS[kindName]
  local name = side.name .. " " .. kindName
  local squad = {name = name, side = side, kind = kind}
  local at = FIELD.centre - FIELD.ahead * (side.toward * kind.from)
  local troop = Host.SceneObject(name, root.transform):AddComponent(SiegeNormalTroop)
  squad.troop = troop
  troop.parmSelf, troop.troopType = squad, kindName
  troop.isCanAttack, troop.canBeset, troop.armySize = true, not kind.shoots, RADIUS
  troop.maxAttackDistance, troop.maxArmyNum, troop.normalMoveSpeed = kind.squadReach, SOLDIERS, kind.speed
  -- The figure faces -z as it is drawn: turned so, it faces the way that its side goes.
  local facing = Host.Quaternion.LookRotation(FIELD.ahead * -side.toward, Host.Vector3(0, 1, 0))
  local across = Host.Vector3.Cross(Host.Vector3(0, 1, 0), FIELD.ahead)
  for row = 0, kind.rows - 1 do
    for column = 0, kind.columns - 1 do
      local offset = (across * (column - (kind.columns - 1) / 2) - FIELD.ahead * (side.toward * row)) * kind.spacing
      local object = Host.SceneObject.Instantiate(template, root.transform)
      object.transform.position, object.transform.rotation = at + offset, facing
      local soldier = object:GetComponent(SiegeArmyBehavior)
      soldier.parmSelf, soldier.maxAttackDistance, soldier.attackCD = squad, kind.reach, kind.attackCD
      soldier.onAttack, soldier.onDead = onAttack, onDead
      soldier:SetMotionOutCallBack(SiegeMotionType.attack, onBlow)
      troop.armyList:Add(soldier)
      soldier:InitTroop(troop, offset)
      soldier:UpdateAnim(SiegeMotionType.stand, true)
    end
  end
  troop.maxMoveSpeed = kind.speed
  troop:Init(at, side.isAttack, HIT_POINTS)
  table.insert(SiegeBattle.squads, squad)
  return squad
end

-- The arrows' pool, filled a copy a frame from a template parked out of sight.
local function fillQuiver(template)
  arrowTemplate = Host.SceneObject.Instantiate(template)
  arrowTemplate.transform:Find("Shaft").sceneObject:GetComponent(Host.MeshHolder).sharedMesh = Meshes.box()
  arrowTemplate.transform.position = SiegeBulletBase.POSITION
  local arrow = arrowTemplate:GetComponent(SiegeBulletBase)
  arrow.enabled = false
  SiegeBulletBase.AddBulletSrc(arrow, 2 * KINDS.archer.columns * KINDS.archer.rows)
end

-- Ends the battle under way, if any, raises both sides and starts a new one, then calls `callback(squads)`.
-- `onMoment(name, details)`, if given, hears "attacked" and "died" (with the soldier and its squad's table), "struck"
-- (with the soldier), "loosed" (with the arrow), "landed" (where it landed, its target and where that stood, unless it
-- was gone) and "fell" (with the squad's table).
function SiegeBattle.start(callback, onMoment)
  SiegeBattle.dismiss()
  listener = onMoment
  SiegeBattle.squads, SiegeBattle.fallen, SiegeBattle.attacks, SiegeBattle.shots = {}, {}, 0, 0
  local templates = {}
  local paths = {ARROW, SIDES[1].template, SIDES[2].template}
  local function loaded()
    for _, path in ipairs(paths) do
      if not templates[path] then return end
    end
    root = Host.SceneObject("Battle")
    fillQuiver(templates[ARROW])
    for _, side in ipairs(SIDES) do
      for _, kind in ipairs({"footman", "archer"}) do raiseSquad(templates[side.template], side, kind) end
    end
    for _, squad in ipairs(SiegeBattle.squads) do
      for _, foe in ipairs(foesOf(squad)) do squad.troop:AddAttackTarget(0, foe.troop) end
    end
    SiegeTroopBase.onClientSimulateSearchTarget = searchTarget
    SiegeBattleData.gridSizeY, SiegeBattleData.isBattling = 1, true
    callback(SiegeBattle.squads)
  end
  for _, path in ipairs(paths) do
    GameFrameWork.AssetManager.LoadAsset(path, function(template)
      templates[path] = template
      loaded()
    end)
  end
end

-- The framework's call when a squad falls.
function SiegeBattle:TroopDead(troop)
  local squad = troop.parmSelf
  squad.isFallen = true
  table.insert(self.fallen, squad)
  tell("fell", {squad = squad})
end

-- Soldiers of the squad that still stand.
function SiegeBattle.standing(squad)
  if squad.isFallen then return 0 end
  local count, list = 0, squad.troop.armyList
  for index = 0, list and list.Count - 1 or -1 do
    if not list[index].isDead then count = count + 1 end
  end
  return count
end

-- Ends the battle: its squads, soldiers and arrows go.
function SiegeBattle.dismiss()
  SiegeBattleData.isBattling = false
  SiegeTroopBase.onClientSimulateSearchTarget = nil
  SiegeBulletBase.ClearBuff()
  if Host.Object.IsAlive(root) then root:Destroy() end
  if Host.Object.IsAlive(arrowTemplate) then arrowTemplate:Destroy() end
  root, arrowTemplate, listener, nocked = nil, nil, nil, {}
  SiegeBattle.squads = {}
end

SiegeBattle.FIELD = FIELD
return SiegeBattle
