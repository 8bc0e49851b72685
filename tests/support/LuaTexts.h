/*
 * Lua sources as compile-time text, for tests to run as chunks or hand out as script files. The
 * two table scripts each set a global and define a `main` that returns it. In the main table each
 * update list is keyed by owner, so adding again for the same owner replaces its function. A pass
 * goes over a copy of the list, so the functions may add or remove entries while it runs, and such
 * changes count from the next pass on.
 */
#pragma once

#include <string_view>

// The scripts that the fixtures share.
namespace motte::test {

// `expect` compares with `~=`, so two tables with equal content still differ unless a metatable
// says otherwise. Level 2 puts the line of the caller into the error, not the line of the helper.
inline constexpr std::string_view kLuaChecks = R"(
  function expect(actual, expected)
    if actual ~= expected then error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2) end
  end
  function fails(pattern, f, ...)
    local ok, failure = pcall(f, ...)
    if ok then error("it did not fail", 2) end
    if not tostring(failure):find(pattern) then error("it failed otherwise: " .. tostring(failure), 2) end
  end
)";

/// A main table with everything that the framework calls, as the global `Main`.
inline constexpr std::string_view kLuaMainTable = R"(
  cjson = require "cjson"
  Main = {ParseJsonByCJson = cjson.decode, FormulaByString = function(text) return loadstring("return " .. text)() end}
  Public = {}
  function Main.Start() end
  function Main.GetGamePublicManager() return Public end
  function Main.CreatLuaArray() return {SetContent = function(self, content) self.content = content end} end
  for _, name in ipairs{"Update", "FixedUpdate", "LateUpdate"} do
    local owners = {}
    Main["Add" .. name .. "Fun"] = function(f, owner) owners[owner] = f end
    Main["Remove" .. name .. "Fun"] = function(first, second) owners[second or first] = nil end
    Main[name] = function(...)
      local present = {}
      for owner, f in pairs(owners) do present[owner] = f end
      for owner, f in pairs(present) do f(owner, ...) end
    end
  end
  function main() return Main end
)";

/// The same for the global data, as the global `Data`.
inline constexpr std::string_view kLuaGlobalData = R"(
  local function nothing() end
  Data = {
    BaseDataManager = {getSingleBaseDataByAttr = function(_, name)
                         return name == "LanguageChange" and {dataName = "en"} or nil
                       end,
                       getBaseDataLO = nothing,
                       getBaseDataByAttrToCS = function() return ArrayList() end},
    WaitingPanelManager = {Open = nothing, Close = nothing, CloseAll = nothing},
    FlyWordManager = {Show = nothing},
    LoginData = {SetLoginState = nothing},
    ConfirmBoxPanelManager = {OpenNoClose = nothing},
  }
  function main() return Data end
)";

}  // namespace motte::test
