-- The game's data: each file of GameData/Tables is a list of rows.
local Tables = {}

local loaded = {}

function Tables.rows(name)
  if not loaded[name] then
    local path = "GameData/Tables/" .. name .. ".json"
    loaded[name] = cjson.decode(GameFrameWork.AssetManager.LoadTextFileStringSync(path))
  end
  return loaded[name]
end

local function matches(row, condition)
  for field, value in pairs(condition) do
    if row[field] ~= value then return false end
  end
  return true
end

-- The rows that have all the fields of `condition`, which is a table or a Hashtable.
function Tables.select(name, condition)
  if type(condition) ~= "table" then
    condition = GameFrameWork.LuaSamePropertyObjectUtil.CopyObjToLuaTable(condition)
  end
  local rows = {}
  for _, row in ipairs(Tables.rows(name)) do
    if matches(row, condition) then table.insert(rows, row) end
  end
  return rows
end

function Tables.find(name, condition)
  return Tables.select(name, condition)[1]
end

-- Any rows as the kind of list that the framework takes.
function Tables.toList(rows)
  local list = ArrayList()
  for _, row in ipairs(rows) do list:Add(row) end
  return list
end

return Tables
