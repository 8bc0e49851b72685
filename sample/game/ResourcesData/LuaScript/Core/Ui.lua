-- The game's windows, and helpers for their widgets.
local Sound = require "LuaScript/Core/Sound.lua"
local Tables = require "LuaScript/Core/Tables.lua"

local windows, layers = GameFrameWork.WinsManager.instance, GameFrameWork.LayerManager.instance

-- Each window's template, and the layer that it opens on.
local Ui = {
  LOADING = {key = "UI/GameStart/GameStartContent.prefab", layer = "MENU"},
  HOME = {key = "UI/Home.prefab", layer = "MENU"},
  HEROES = {key = "UI/Heroes_A/Heroes.prefab", layer = "UI"},
  RANKING = {key = "UI/Ranking.prefab", layer = "UI"},
  CHAT = {key = "UI/Chat.prefab", layer = "UI"},
  SETTINGS = {key = "UI/Settings.prefab", layer = "UI"},
  WORLD_MAP = {key = "UI/WorldMap.prefab", layer = "MENU"},
  SIEGE = {key = "UI/Siege.prefab", layer = "MENU"},
  CITY = {key = "UI/City.prefab", layer = "MENU"},
  RESOURCE_MAP = {key = "UI/ResourceMap.prefab", layer = "MENU"},
  WAITING = {key = "UI/Components/WaitingPanel/WaitingPanel.prefab", layer = "LOADING"},
  TOAST = {key = "UI/Components/UIFlyWordPanel.prefab", layer = "TIPS"},
  ALERT = {key = "UI/Alert/GameAlert.prefab", layer = "TIPS"},
}

-- Opens and closes are queued, and happen in order over the next frames. `data` reaches the window's OpenWins.
function Ui.open(window, data, onOpen)
  windows:OpenWin(window.key, layers[window.layer], data, onOpen)
end

function Ui.close(window)
  windows:CloseWin(window.key)
end

-- The built-in alert, with one button that closes it.
function Ui.alert(message, button, onClick)
  GameFrameWork.GameAlert.CallAlertWindow(message, button, function()
    windows:RealyCloseWin(Ui.ALERT.key) -- at once, or a queued close could take the next alert away
    onClick()
  end)
end

-- The component of that class on the object at `path` below `root`.
function Ui.find(root, path, class)
  return assert(root.transform:Find(path), path):GetComponent(class)
end

function Ui.setText(root, path, text)
  Ui.find(root, path, UILabel).text = text
end

function Ui.setActive(root, path, isActive)
  Ui.find(root, path, Host.Transform).sceneObject:SetActive(isActive)
end

function Ui.onClick(root, path, handler)
  UIEventListener.Get(Ui.find(root, path, Host.Transform).sceneObject).onClick = function()
    Sound.play("Tap")
    handler()
  end
end

-- Replaces what a CustomGrid lists.
function Ui.setRows(grid, rows)
  grid:ClearData()
  grid:SetData(Tables.toList(rows))
end

-- Has a CustomGrid make its few items from `template`, and call fill(item, row) for those that are in view.
function Ui.bindGrid(grid, template, fill)
  grid:RegisterMethod("SetData", function(items, rows)
    for index, item in ipairs(items) do fill(item, rows[index]) end
  end)
  grid:initGameObjGrid(template.sceneObject)
end

return Ui
