/*
 * Checks the bridge between C++ and Lua: running script files, reaching global data by path, and
 * converting numbers, texts, JSON and tables both ways. The fixture starts a runtime with five
 * small script files, and most checks run as script through expect and fails. Some failures are
 * raised to the caller, while others are logged and come back as nil, so several tests also read
 * the captured log.
 */
#include "app/script/FormulaRule.h"
#include "app/script/LuaManager.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "lib/json/JSON.h"
#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaRuntime.h"
#include "lib/script/LuaSamePropertyObjectUtil.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {
namespace {

class LuaManagerTest : public Test {
 protected:
  // These are globals because each later Run is a chunk of its own and could not see locals.
  LuaManagerTest() { lua.Run("Lua, Copier = GameFrameWork.LuaManager, GameFrameWork.LuaSamePropertyObjectUtil"); }

  // Declared before the runtime, so it is destroyed after it and also hears messages from starting
  // and closing it.
  LogCapture log;
  ScriptRuntime lua{{{"own", "function main() return 'own' end"},
                     {"shared", "main = os.clock"},
                     {"mainless", "return 'ignored'"},
                     {"broken", "function main() error('on purpose') end"},
                     {"module", "loads = (loads or 0) + 1 return {name = ...}"}}};
};

TEST_F(LuaManagerTest, AFileGivesTheResultOfItsOwnMain) {
  LuaSvr& runtime = *LuaRuntime::luaSvr;
  EXPECT_EQ(runtime.start("own"), "own");
  EXPECT_EQ(runtime.start("own"), "own");
  // The second run assigns the very same library function to main, and it must still count as one
  // this file defined.
  for (int run = 0; run < 2; ++run) EXPECT_TRUE(runtime.start("shared").isNumber());
  // Earlier files have already set main, so "mainless" shows that a leftover main is not called
  // and that a file's own return value is ignored.
  for (const char* path : {"mainless", "broken", "absent"}) EXPECT_TRUE(runtime.start(path).isNone()) << path;
  EXPECT_THAT(log.text(), AllOf(HasSubstr("broken:1: on purpose"), HasSubstr("Can't find absent")));
  // The second require uses the cached module while dofile runs the file again, hence two loads. A
  // module that is not found gives nil and must not be remembered as loaded.
  lua.Run(R"(
    expect(require("module").name, "module") require("module") dofile("module") expect(loads, 2)
    expect(require "absent", nil) expect(package.loaded.absent, nil)
    expect(package.preload.socket, nil)
  )");
}

TEST_F(LuaManagerTest, NothingOfAClosedStateIsCalled) {
  // The formula function is taken from the state before it closes, so the later call goes through
  // a function whose state is gone.
  FormulaRule::instance().init(LuaRuntime::mainTable->GetFunction("FormulaByString"));
  EXPECT_EQ(FormulaRule::instance().formulaByString("2 * 3"), 6);
  EXPECT_EQ(Value(LuaRuntime::GetLuaGamePublicManager()), lua.Run("return Public"));
  const Handle<SceneObject> proxy = LuaRuntime::_luaGameObj;

  LuaRuntime::DestoryLua();
  RunFrames();
  // The formula throws once its state is closed, while the accessors and callLuaFun below give
  // empty values instead.
  EXPECT_THROW(FormulaRule::instance().formulaByString("1"), Error);
  EXPECT_FALSE(proxy || LuaRuntime::mainUpdate || LuaRuntime::GetLuaGamePublicManager() || LuaRuntime::CreatLuaTable());
  EXPECT_TRUE(GameGlobalData::instance().callLuaFun("FlyWordManager", "Show").isNone());
}

TEST_F(LuaManagerTest, GlobalDataIsReachedByPath) {
  // A path may pass through script tables, a Hashtable and the fields of a value, as in place.y
  // giving 4. An absent table gives nil, but a missing field or a step into a list raises. The
  // table that holds the function becomes self, also when nested or reached through the Hashtable,
  // and inherited functions are found. An error inside the function is logged and gives nil.
  lua.Run(R"(
    local data, table = GameFrameWork.GameGlobalData.instance, Hashtable()
    table.place = Host.Vector2(3, 4)
    Data.City = {table = table, list = ArrayList(), Sum = function(self, a, b) return self == Data.City and a + b end}
    expect(data:getLuaData("City.table.place.y"), 4) expect(data:getLuaData("Absent.more"), nil)
    expect(data:callLuaFun("City", "Sum", 1, 2), 3)
    fails("ArrayList不支持", data.getLuaData, data, "City.list.0")
    fails("no field z", data.getLuaData, data, "City.table.place.z")
    fails("no function Nope", data.callLuaFun, data, "City", "Nope")

    Data.Town = setmetatable({Count = 2}, {__index = {Twice = function(self, a) return self.Count * a end}})
    Data.City.Fail = function() error("closed for the night") end
    Data.City.Hall = {Open = function(self, hour) return self == Data.City.Hall and hour end}
    table.office = Data.City.Hall
    expect(data:callLuaFun("Town", "Twice", 5), 10)
    expect(data:callLuaFun("City.Hall", "Open", 9), 9)
    expect(data:callLuaFun("City.table.office", "Open", 8), 8)
    expect(data:callLuaFun("City", "Fail", 1), nil)
    fails("must be a function", data.callLuaFun, data, "Town", "Count")
  )");
  EXPECT_EQ(log.Count("closed for the night"), 1);
}

TEST_F(LuaManagerTest, LongNumbersAreCalculatedAsTexts) {
  // Results wrap at 64 bits: the largest value plus 1 is the smallest, and the smallest divided by
  // -1 is itself. Division cuts towards zero, so -7 / 2 is -3. LongOperation2 takes a number on
  // the right: 10 * 2.5 is 25 and 10 / 3 becomes 3, while a result with no 64-bit form raises.
  lua.Run(R"(
    local most, least = "9223372036854775807", "-9223372036854775808"
    expect(Lua.CompareLong(most, "-1"), 1)
    for _, case in ipairs{{most, "1", "+", least}, {"-7", "2", "/", "-3"}, {least, "-1", "/", least},
                          {most, "2", "*", "-2"}, {"7", "2", "%", "0"}} do
      expect(Lua.LongOperation(case[1], case[2], case[3]), case[4])
    end
    expect(Lua.LongOperation2("10", 2.5, "*"), "25") expect(Lua.LongOperation2("10", 3, "/"), "3")
    fails("divide by zero", Lua.LongOperation, "1", "0", "/")
    fails("no 64%-bit", Lua.LongOperation2, "1", 0, "/")
    fails("no 64%-bit", Lua.CompareLong, "1.5", "1")
  )");
}

TEST_F(LuaManagerTest, JsonIsReadInThreeWays) {
  // ByteToCJson reads just the given number of bytes, so "rest" is ignored. E5 9F 8E is the UTF-8
  // form of 城, accepted from a list or a plain table. Removing cjson comes last because these
  // parsers depend on that global.
  lua.Run(R"(
    expect(Lua.ObjectToJsonString(Lua.GetJsonData('{"a":[1,"x"]}')), '{"a":[ 1, "x" ]}')
    expect(Lua.GetJsonData("[]]"), nil)
    expect(Lua.GetLuaJsonData('{"a":2}').a, 2) expect(Lua.ByteToCJson('[3]rest', 3)[1], 3)
    expect(Lua.StringToCJson("{"), nil)
    local bytes = ArrayList()
    for _, byte in ipairs{0xE5, 0x9F, 0x8E} do bytes:Add(byte) end
    expect(Lua.GetSinplePropertyByLuaByteAry(bytes), "城")
    expect(Lua.GetSinplePropertyByLuaByteAry{0xE5, 0x9F, 0x8E}, "城")
    fails("in range", Lua.GetJsonDataByLuaByteAry, bytes)
    cjson = nil
    expect(Lua.ByteToCJson("1", 1), nil)
  )");
  // One fragment for each text that gave nil above: the extra bracket, the lone brace and the
  // missing cjson.
  EXPECT_THAT(log.text(), AllOf(HasSubstr(",json:[]]"), HasSubstr("数据源字符串为:{"), HasSubstr("global 'cjson'")));
}

TEST_F(LuaManagerTest, TextsAreCountedInUtf16Units) {
  // 去 is one unit, the emoji two and the space one, so the coordinates start at 5 counted from 1,
  // and "123：45" is 6 long. An X of 123 above the limit 100 gives nil. Emoji are looked up by
  // their low surrogate, de00 for 😀, and /u23/u31 becomes "#1"; 😎 has no row and is dropped. Rows
  // may come as a list or as a table.
  lua.Run(R"(
    local place = Lua.FormatXAndY("去😀 123：45", 999, 999)
    expect(place.startIndex, 5) expect(place.len, 6)
    expect(Lua.FormatXAndY("123:45", 100, 999), nil)
    expect(Lua.FormatKXY("at K:1 X:20 Y:30", 99, 99).len, 13)
    local pieces = Lua.StringSplit(" a,,b ", ",")
    expect(pieces.Count, 3) expect(pieces[2], "b")

    function Data.BaseDataManager:getBaseDataByAttrToCS(_, condition)
      local rows = ArrayList()
      if condition.unicode == "/ude00" then rows:Add({replaceUnicode = "/u23/u31"}) end
      return rows
    end
    expect(Lua.ToUnicodeString("u😀城😎😀"), "u#1城#1") expect(Lua.RemoveUnioceString("u😀城😎"), "u城")
    function Data.BaseDataManager:getBaseDataByAttrToCS() return {{replaceUnicode = "/u23"}} end
    expect(Lua.ToUnicodeString("a😀"), "a#")
  )");
}

TEST_F(LuaManagerTest, TablesCrossWithoutLosingDigits) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it arrives as text. An int64 in a
  // Hashtable also becomes text, as does its number key. Lists arrive under content, counted from
  // 1, with nulls as gaps that keep later positions.
  lua.Set("json", JSON::Parse(R"({"a":1, "b":9007199254740993, "c":1.5, "d":null, "e":[1, null, "3"]})"));
  lua.Set("table", Hashtable::Of({{5, int64_t{7}}, {"list", ArrayList::Of({nullptr, 2})}}));
  const Ref<Hashtable> sent = lua.Run(R"(
    local copy = Copier.CopyJsonToLuaTable(json)
    expect(copy.a, 1) expect(copy.b, "9007199254740993") expect(copy.c, 1.5) expect(copy.d, nil)
    expect(copy.e.content[2], nil) expect(copy.e.content[3], "3")
    copy = Copier.CopyObjToLuaTable(table)
    expect(copy["5"], "7") expect(copy.list.content[2], 2)
    expect(Copier.CopyObjToLuaTable(nil), nil)

    local cycle = {}
    cycle.self = cycle
    fails("contains itself", Copier.CopyLuaTableToObj, cycle)
    return Copier.CopyLuaTableToObj{n = 2, f = 1.5, list = {7}}
  )")
                                  .As<Hashtable>();
  // On the way back whole numbers become int64 and fractions stay doubles. A list becomes a
  // Hashtable whose keys are doubles, so its first item is at 1.0.
  EXPECT_EQ(sent->Get("n"), int64_t{2});
  EXPECT_EQ(sent->Get("f"), 1.5);
  EXPECT_EQ(sent->Get("list").As<Hashtable>()->Get(1.0), int64_t{7});
  EXPECT_EQ(log.Count("LuaSamePropertyObjectUtil.CopyObjToLuaTable()中origin没有实例化"), 1);
}

TEST_F(LuaManagerTest, CompiledCodeInACoroutineSurvivesAFailedCallThatRanScripts) {
  // The inner loop runs often enough for a just-in-time compiler to take it over. The sum of 1 to
  // 100 is 5050, and a wrong sum would show that the failed call had upset the compiled code.
  lua.Run(R"(
    local data = GameFrameWork.GameGlobalData.instance
    coroutine.wrap(function()
      for round = 1, 300 do
        pcall(data.callLuaFun, data, "FlyWordManager", "Absent")
        local sum = 0
        for index = 1, 100 do sum = sum + index end
        expect(sum, 5050)
      end
    end)()
  )");
}

TEST_F(LuaManagerTest, ShortcutsReachTheSceneAndTheDisk) {
  const UIScene ui;
  const auto box = ui.AddBox(kWhite, {30, 0, 40, 20});
  // The box's position of 30 plays no part: the rectangle is measured from its centre, so 40 by 20
  // starts at -20, -10. An empty handle gives the unit rectangle.
  EXPECT_EQ(LuaManager::GetWidgetFun(box->sceneObject()), (Rect{-20, -10, 40, 20}));
  EXPECT_EQ(LuaManager::GetWidgetFun(ui.root->sceneObject()).width, 40);
  EXPECT_EQ(LuaManager::GetWidgetFun({}), (Rect{0, 0, 1, 1}));

  // The dot in this folder name would spoil a name cut at the first dot of the whole path. Cutting
  // the file name gives "Hero" for Hero.data.lua; README and the file in the subfolder are left
  // out.
  Roots::package += "/v1.2";
  const std::string sources = Roots::package + "/ResourcesData/GameData/basedb_F/basedata";
  for (const char* name : {"Hero.data.lua", "Item.lua", "README", "Maps.d/City.lua"})
    Files::Write(sources + "/" + name, "");
  EXPECT_THAT(LuaManager::GetFileData(), ElementsAre("Hero", "Item"));
}

}  // namespace
}  // namespace motte::test
