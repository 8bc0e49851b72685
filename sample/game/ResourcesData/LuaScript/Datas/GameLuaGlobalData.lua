-- The services that the framework calls by name. Each gets its own table as the first argument.
local CityData = require "LuaScript/Game/CityData.lua"
local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"
local Startup = require "LuaScript/Game/Startup.lua"
local Tables = require "LuaScript/Core/Tables.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Ui = require "LuaScript/Core/Ui.lua"

local Data = {
  BaseDataManager = {},
  WaitingPanelManager = {},
  FlyWordManager = {},
  ConfirmBoxPanelManager = {},
  LoginData = {},
  CityData = CityData,
  SiegeBattleControler = SiegeBattle,
  -- How the scripts rate this device: it skins on the graphics processor and has memory to spare.
  UserDeviceInfo = {isGpuSkin = true, memoryLevel = 3},
}

function Data.BaseDataManager:getSingleBaseDataByAttr(name, condition)
  return Tables.find(name, condition)
end

function Data.BaseDataManager:getBaseDataLO(name, id)
  return Tables.find(name, {id = id})
end

function Data.BaseDataManager:getBaseDataByAttrToCS(name, condition)
  return Tables.toList(Tables.select(name, condition))
end

-- The waiting panel is open while a request that was sent with `wait` has no reply.
local waitingFor = {}

function Data.WaitingPanelManager:Open(_, key, _, wait)
  if not wait then return end
  waitingFor[key] = true
  Ui.open(Ui.WAITING)
end

function Data.WaitingPanelManager:Close(key)
  if not waitingFor[key] then return end
  waitingFor[key] = nil
  if not next(waitingFor) then Ui.close(Ui.WAITING) end
end

function Data.WaitingPanelManager:CloseAll()
  for key in pairs(waitingFor) do self:Close(key) end
end

function Data.FlyWordManager:Show(text)
  Ui.open(Ui.TOAST, text)
end

-- An error that only a restart mends.
function Data.ConfirmBoxPanelManager:OpenNoClose(text, _, restart)
  Ui.alert(text, Texts.get("Game", "restart"), restart)
end

-- The loading bar has reached its end.
function Data.LoginData:SetLoginState()
  Startup.finish()
end

function main() return Data end
