-- Fog over the north-west of the world map: squares of grey on the fog's layer, which the fog camera draws over white
-- and the overlay multiplies into the map, so that darker squares hide more. One dark cloud in it lifts after a while.
local SQUARE = "WorldMap_A/FogSquare.prefab"
-- The squares, a unit each, in world units: the middle of the first, and how many there are across and down.
local REGION = {x = 4, y = -2, columns = 5, rows = 4}
-- The cloud lies just in front of the square that it covers.
local CLOUD = {x = 6, y = -4, grey = 0.12, seconds = 2}

local FogLayer = {squares = {}}

-- Thicker towards the corner of the map.
local function greyAt(column, row) return 0.3 + (0.07 * (column + row)) end

local function lay(template, parent, x, y, z, grey)
  local square = Host.SceneObject.Instantiate(template, parent)
  square.transform.localPosition = Host.Vector3(x, y, z)
  square:GetComponent(FogElementSetting).mValue = grey
  return square
end

function FogLayer.show()
  if #FogLayer.squares > 0 then return end
  GameFrameWork.AssetManager.LoadAsset(SQUARE, function(template)
    local fog = Host.SceneObject.Find("Fog").transform
    for row = 0, REGION.rows - 1 do
      for column = 0, REGION.columns - 1 do
        table.insert(FogLayer.squares,
                     lay(template, fog, REGION.x + column, REGION.y - row, 0, greyAt(column, row)))
      end
    end
    FogLayer.cloud = lay(template, fog, CLOUD.x, CLOUD.y, -0.01, CLOUD.grey)
    FogLayer.cloud:GetComponent(FogElementSetting).delayTime = CLOUD.seconds
  end)
end

function FogLayer.hide()
  FogLayer.squares, FogLayer.cloud = {}, nil
end

return FogLayer
