-- The language, and a restart.
local Tables = require "LuaScript/Core/Tables.lua"
local Texts = require "LuaScript/Core/Texts.lua"
local Ui = require "LuaScript/Core/Ui.lua"
local Window = require "LuaScript/Core/Window.lua"

local Settings = Window.new()

function Settings:build(view)
  for _, row in ipairs(Tables.rows("LanguageChange")) do
    Ui.onClick(view, row.language, function() Texts.setLanguage(row.language) end)
  end
  Ui.onClick(view, "Restart", function() GameManager.instance:RestartGame() end)
end

-- Labels with an XUILocalize follow the language by themselves. This is for the rest.
function Settings:OnLocalize()
  for _, row in ipairs(Tables.rows("LanguageChange")) do
    Ui.setActive(self.view, row.language .. "/Chosen", row.language == Texts.language())
  end
  Ui.setText(self.view, "Version", Texts.get("Game", "version", GameFrameWork.GameVersion.instance.curVersionTime))
end

Settings.OpenWins = Settings.OnLocalize

function main() return Settings end
