#include "host/core/Describe.h"
#include "host/script/LuaCoroutine.h"
#include "host/script/LuaTable.h"

namespace motte::inline host {

void DescribeHostScript(Types& types) {
  // Scripts see these as their own values; the descriptions only name them in messages.
  types.Class<Callable>("callback").Unlisted();
  types.Class<LuaReference, Callable>("userdata").Unlisted();
  types.Class<LuaTable, LuaReference>("table").Unlisted();
  types.Class<LuaFunction, LuaReference>("function").Unlisted();
  types.Class<LuaCoroutine, LuaReference>("thread").Unlisted();
}

}  // namespace motte::inline host
