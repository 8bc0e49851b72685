-- The watchtower that the army from the castle marches on: a quad of its own picture, standing on its cell, that breaks
-- into falling pieces when the army arrives.
local MATERIAL = "WorldMap_A/WatchTower.mat"
local CELL = {x = 10, y = 32}
-- Its picture is 1 × 2 units, and stands a fifth of a unit below the middle of its cell.
local WIDTH, HEIGHT, FOOT = 1, 2, 0.2
-- It stands this much nearer than the tiles around it, so that its pieces stay in front of those they fall over.
local IN_FRONT = 1
-- Its pieces: a grid of 4 × 4 cells, each a box this thick, of this mass altogether; the four middle ones are pushed
-- out by this force, and all fall.
local ROWS, COLUMNS, THICKNESS, MASS, PUSH = 4, 4, 0.15, 1, 6

local WatchTower = {cell = CELL}

-- The corners as a mesh that breaks wants them: bottom left, top right, bottom right and top left.
local function quad()
  local left, right, bottom, top = -WIDTH / 2, WIDTH / 2, -FOOT, HEIGHT - FOOT
  local mesh = Host.Mesh()
  mesh.vertices = {Host.Vector3(left, bottom, 0), Host.Vector3(right, top, 0), Host.Vector3(right, bottom, 0),
                   Host.Vector3(left, top, 0)}
  mesh.uvs = {Host.Vector2(0, 0), Host.Vector2(1, 1), Host.Vector2(1, 0), Host.Vector2(0, 1)}
  mesh.triangles = {0, 1, 2, 0, 3, 1}
  return mesh
end

-- Raises the tower at the world point of its cell.
function WatchTower.raise(x, y)
  GameFrameWork.AssetManager.LoadAsset(MATERIAL, function(material)
    local tower = Host.SceneObject("Watchtower")
    tower.transform.position = Host.Vector3(x, y, 0.1 * y - IN_FRONT)
    tower:AddComponent(Host.MeshHolder).sharedMesh = quad()
    tower:AddComponent(Host.MeshRenderer).sharedMaterial = material
    WatchTower.tower, WatchTower.debris = tower, nil
  end)
end

-- Breaks the tower, once: its pieces take its place, and it goes.
function WatchTower.fall()
  local tower = WatchTower.tower
  if not tower or not Host.Object.IsAlive(tower) or WatchTower.debris then return end
  WatchTower.debris = MeshUtils.ExplosionGameObject(tower, ROWS, COLUMNS, THICKNESS, PUSH, true, MASS)
  tower:SetActive(false)
end

function WatchTower.forget()
  WatchTower.tower, WatchTower.debris = nil, nil
end

return WatchTower
