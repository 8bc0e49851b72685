-- The world map: terrain tiles laid out from the tile configuration, and on the cells in view what the realm says
-- stands there. The cells as the realm last told them are in `WorldMapScene.cells`, by their key.
local Server = require "LuaScript/Core/Server.lua"

local NAME = "WorldMap.scene"
local ATLAS = "WorldMap_A/MapAtlas.prefab"
-- The atlas description, kept under the name of the atlas material for every quad that draws with it.
local FRAMES, MATERIAL = "WorldMap_A/MapFrames.json", "MapSprites"
local TILE_NAMES = "Scenes/WorldMap/config/tiles.json"
local PIXELS_PER_UNIT = 64
local CELL_WIDTH, CELL_HEIGHT = 1, 0.5
local KINGDOM, CENTRE = 1, {x = 9, y = 20}
-- The realm's command that answers with the cells asked for.
local MAP_MODULE, MAP_MOVE = 5, 1
-- How far the view reaches from its centre, in cells; a little more than the screen shows.
local REACH = {x = 6, y = 19}
-- A figure stands with its pivot, in pixels from its untrimmed picture's top left, on the middle of its cell, just in
-- front of the tiles there.
local FIGURES = {
  castle = {names = {"castle"}, pivot = {80, 140}},
  house = {names = {"house"}, pivot = {40, 64}},
  tree = {names = {"tree"}, pivot = {24, 58}},
  monster = {names = {"monster_1", "monster_2"}, pivot = {48, 86}},
}
local IN_FRONT = 0.01

local WorldMapScene = {cells = {}, figures = {}, layers = {}}

local controller, atlas, onLoaded
local pools = {} -- the quads that are not in use: tiles by their frame's name, figures by their kind

-- The world point of the middle of the cell (x, y).
local function worldOf(x, y)
  local at = GeomUtil.CellPosToWorldPos(x, y, CELL_WIDTH, CELL_HEIGHT)
  return at.x, -at.y
end
WorldMapScene.worldOf = worldOf

-- The terrain: the width and height in two bytes each, low byte first, then a tile index a cell, row after row.
local function readTerrain()
  local loaded = WorldMapData.instance:LoadTileConfigData("", TILE_NAMES)
  local bytes, names = loaded[0], loaded[1].tiles
  local width = bytes:byte(1) + 256 * bytes:byte(2)
  local height = bytes:byte(3) + 256 * bytes:byte(4)
  local terrain = {width = width, height = height}
  function terrain.at(x, y)
    local column = (x - y % 2) / 2
    if y < 0 or y >= height or column < 0 or column >= width then return nil end
    return names[bytes:byte(5 + y * width + column)]
  end
  return terrain
end

-- The cells in view that have terrain, from the top row down and each row from the left.
local function cellsInView(terrain)
  local cells = {}
  for y = CENTRE.y - REACH.y, CENTRE.y + REACH.y do
    for x = CENTRE.x - REACH.x, CENTRE.x + REACH.x do
      local name = (x + y) % 2 == 0 and terrain.at(x, y)
      if name then table.insert(cells, {x = x, y = y, tile = name}) end
    end
  end
  return cells
end

-- An object of the pool, which `make` refills a batch at a time.
local function take(key, make)
  local pool = pools[key] or {}
  pools[key] = pool
  if #pool == 0 then
    for _, object in ipairs(make()) do table.insert(pool, object) end
  end
  return table.remove(pool)
end

local function layTiles(cells)
  local tiles, positions = {}, {}
  for _, cell in ipairs(cells) do
    local tile = take("tile " .. cell.tile,
                      function() return controller:CreateBackQuad(cell.tile, atlas, PIXELS_PER_UNIT) end)
    tile:SetActive(true)
    table.insert(tiles, tile.transform)
    local x, y = worldOf(cell.x, cell.y)
    table.insert(positions, x)
    table.insert(positions, y)
  end
  controller:SetTilesPosition(tiles, positions)
end

local MAKERS = {
  castle = function(figure) return controller:CreateBuildingQuad(figure.names, atlas, PIXELS_PER_UNIT) end,
  house = function(figure) return controller:CreateBuildingQuad(figure.names, atlas, PIXELS_PER_UNIT) end,
  tree = function(figure)
    return controller:CreateDecQuad(figure.names, atlas, false, figure.pivot[1], figure.pivot[2], PIXELS_PER_UNIT)
  end,
  monster = function(figure)
    return controller:CreateMonsterQuad(figure.names, PIXELS_PER_UNIT, figure.pivot[1], figure.pivot[2], atlas)
  end,
}

-- One figure of the kind on the cell. Buildings come from the pool step uninitialised, so they get their pivot here.
local function raise(kind, cell)
  local figure = FIGURES[kind]
  local object = take(kind, function() return MAKERS[kind](figure) end)
  local quad = object:GetComponent(QuadSprite)
  if kind == "castle" or kind == "house" then
    quad.SourceOrigin = Host.Vector2(figure.pivot[1], figure.pivot[2])
    quad:ReInit()
  end
  local x, y = worldOf(cell.x, cell.y)
  object.transform.position = Host.Vector3(x, y, 0.1 * y - IN_FRONT)
  object:SetActive(true)
  table.insert(WorldMapScene.figures, {kind = kind, cell = cell, quad = quad})
end

local function showCells(reply)
  if not controller then return end -- the map was left before the realm answered
  for _, cell in ipairs(reply.cells) do
    WorldMapScene.cells[GeomUtil.ConvertPointToKey(cell.x, cell.y)] = cell
    local kind = cell.content and cell.content.kind
    if FIGURES[kind] then raise(kind, cell) end
  end
  for _, layer in ipairs(WorldMapScene.layers) do layer.show(WorldMapScene) end
  if onLoaded then onLoaded() end
  onLoaded = nil
end

Server.command(MAP_MODULE, MAP_MOVE, showCells)

local function askForCells(cells)
  local xs, ys = {}, {}
  for index, cell in ipairs(cells) do xs[index], ys[index] = cell.x, cell.y end
  WorldMapScene.asked = #cells
  controller:MapMoveSend(MAP_MODULE, MAP_MOVE, KINGDOM, CENTRE.x, CENTRE.y, xs, ys, false, 0)
end

function WorldMapScene:Init()
  CameraManager.instance:InitMainCamera()
  WorldMapScene.cells, WorldMapScene.figures, pools = {}, {}, {}
  controller = Host.SceneObject.Find("Map"):GetComponent(WorldMapController)
  if not WorldMapBaseQuad.configTable:ContainsKey(MATERIAL) then
    local urls, names = ArrayList(), ArrayList()
    urls:Add(FRAMES)
    names:Add(MATERIAL)
    WorldMapBaseQuad.LoadPackConfig(urls, names)
  end
  GameFrameWork.AssetManager.LoadAsset(ATLAS, function(template)
    if not controller then return end
    atlas = template
    local cells = cellsInView(readTerrain())
    layTiles(cells)
    askForCells(cells)
  end)
end

function WorldMapScene:BeforeDispose()
  for _, layer in ipairs(WorldMapScene.layers) do layer.hide(WorldMapScene) end
  controller, atlas, pools = nil, nil, {}
end

-- What later draws over the map (marching lines, fog, falling debris) enters a table with show(map), called once the
-- cells are known, and hide(map), called when the map goes.
function WorldMapScene.addLayer(layer)
  table.insert(WorldMapScene.layers, layer)
end

WorldMapScene.addLayer(require "LuaScript/Scenes/MarchLayer.lua")
WorldMapScene.addLayer(require "LuaScript/Scenes/FogLayer.lua")

-- Loads the map; `callback` runs once the realm has said what stands on it.
function WorldMapScene.load(callback)
  onLoaded = callback
  if not LevelManager.instance:GetSceneByName(NAME) then LuaScene(WorldMapScene, NAME) end
  LevelManager.instance:LoadLevel(NAME)
end

return WorldMapScene
