-- What the player reads. The tables are in GameData/language_F, one folder for each language.
local Tables = require "LuaScript/Core/Tables.lua"

local localization = GameFrameWork.XLocalizationManager.instance

local Texts = {}

-- The further arguments fill the text's markers [&0&], [&1&] and so on.
function Texts.get(file, key, ...)
  local parameters = {}
  for index, value in ipairs{...} do parameters[index] = {value} end
  return localization:GetValue(file, key, parameters)
end

-- 12345 becomes "12,345".
function Texts.number(value)
  if value < 1000 then return ("%d"):format(value) end
  return ("%s,%03d"):format(Texts.number(math.floor(value / 1000)), value % 1000)
end

-- A name of the table LanguageChange, such as "English".
function Texts.language()
  return Tables.find("LanguageChange", {dataName = localization:GetCurrentLg()}).language
end

function Texts.setLanguage(language)
  GameFrameWork.LocalData.instance:SetData("LocalLanguageKey", language) -- the next start reads it
  localization:ChangeLg(Tables.find("LanguageChange", {language = language}).dataName)
end

return Texts
