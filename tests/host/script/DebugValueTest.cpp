/*
 * Runs a Lua script that inspects values through Host.DebugValue and checks the type name, text
 * and members its views give. Plain values are checked by their text; tables, a scene object and a
 * vector are opened with Expand and their members looked up by index or name. The record is
 * changed and the object destroyed while their views are still held, so a view has to look at its
 * value anew each time it is asked.
 */
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(DebugValueTest, ShowsAValueAndTheMembersOfTablesAndObjects) {
  Script script;
  // The raw string hands backslashes to Lua untouched, but would end at the first closing bracket
  // directly followed by a double quote, so the script must not contain that pair. Members count
  // from 0: the record has five, so index 5 is the first to fail.
  script.Run(R"(
    local function shown(name, value)
      local view = Host.DebugValue(name, value)
      return view.typeName .. " " .. view.text
    end
    expect(shown("a", nil), "nil nil")
    expect(shown("a", true), "boolean true")
    expect(shown("a", 2.5), "number 2.5")
    expect(shown("a", 'say "hi"\n'), [[string "say \"hi\"\n"]])
    expect(shown("a", print):match("^function function: ") ~= nil, true)

    -- A table's entries: numbers first in order, then by name, whatever order Lua keeps them in.
    local record = {"first", "second", zeta = 1, alpha = {nested = true}, [10] = "tenth"}
    local view = Host.DebugValue("record", record)
    expect(view.typeName, "table")
    expect(view.isExpandable, true)
    local members = view:Expand()
    local names = {}
    for i = 0, members.Count - 1 do names[#names + 1] = members[i].name .. "=" .. members[i].text end
    expect(table.concat(names, " "), '[1]="first" [2]="second" [10]="tenth" alpha=table (1 entries) zeta=1')
    expect(members:Find("alpha"):Expand():Find("nested").text, "true")
    expect(members:Find("absent"), nil)
    fails("There is no member 5 of 5", function() return members[5] end)

    -- What it shows is the value as it stands.
    record.zeta = "changed"
    expect(view:Expand():Find("zeta").text, '"changed"')

    -- An object shows its readable fields and properties; a maths value its parts.
    local object = Host.SceneObject("Lamp")
    local lamp = Host.DebugValue("lamp", object)
    expect(lamp.typeName, "Host.SceneObject")
    expect(lamp:Expand():Find("name").text, '"Lamp"')
    expect(lamp:Expand():Find("activeSelf").text, "true")
    local where = Host.DebugValue("where", Host.Vector3(1, 2, 3))
    expect(where.typeName, "Host.Vector3")
    expect(where:Expand():Find("y").text, "2")
    expect(Host.DebugValue("n", 1).isExpandable, false)
    expect(Host.DebugValue("n", 1):Expand().Count, 0)

    object:DestroyNow()
    expect(lamp.typeName, "destroyed")
    expect(lamp.isExpandable, false)
  )");
}

}  // namespace
}  // namespace motte::test
