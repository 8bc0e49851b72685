/*
 * Checks the typed lists that scripts can make: they take items of their own type, refuse others
 * with an error naming the type they want, and can be assigned where an array is expected. The
 * whole check runs as one Lua script.
 */
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(TypedListTest, ScriptsMakeTypedListsThatPassForArraysAndRefuseOtherItems) {
  Script script;
  // The lists count from 0, so `corners[1]` is the second corner. The mesh gives its vertices back
  // as a table that counts from 1, where the third corner is item 3.
  script.Run(R"(
    local corners = Host.Vector3List()
    corners:Add(Host.Vector3(0, 0, 0))
    corners:Add(Host.Vector3(1, 0, 0))
    corners:Add(Host.Vector3(0, 1, 0))
    expect(corners.Count, 3)
    expect(corners[1].x, 1)
    fails("Vector3", function() corners:Add("a corner") end)

    local mesh = Host.Mesh()
    mesh.vertices = corners
    expect(#mesh.vertices, 3)
    expect(mesh.vertices[3].y, 1)

    local numbers = Host.IntList()
    numbers:Add(3)
    numbers:Add(1)
    expect(numbers:IndexOf(1), 1)
    local materials = Host.MaterialList()
    materials:Add(Host.Material("Unlit/Color"))
    expect(materials.Count, 1)
    fails("Host.Material", function() materials:Add(mesh) end)

    local options = Host.DropdownOptionList()
    local option = Host.DropdownOption()
    option.text = "first"
    options:Add(option)
    expect(options[0].text, "first")
    expect(Host.RaycastHitList().Count + Host.RigidbodyList().Count + EventDelegateList().Count, 0)
  )");
}

}  // namespace
}  // namespace motte::test
