/*
 * Describes the script folder's classes to the type registry. The callable and the Lua references
 * get short names for messages and stay unlisted, while the debug values get members that scripts
 * can use.
 */
#include "host/core/Describe.h"
#include "host/script/DebugValue.h"
#include "host/script/LuaCoroutine.h"
#include "host/script/LuaTable.h"

namespace motte::inline host {

void DescribeHostScript(Types& types) {
  // Scripts see these as their own values; the descriptions only name them in messages.
  types.Class<Callable>("callback").Unlisted();
  // The further template argument is the base class, and each base is described before the classes
  // that name it.
  types.Class<LuaReference, Callable>("userdata").Unlisted();
  types.Class<LuaTable, LuaReference>("table").Unlisted();
  types.Class<LuaFunction, LuaReference>("function").Unlisted();
  types.Class<LuaCoroutine, LuaReference>("thread").Unlisted();

  types.Class<DebugValue>("Host.DebugValue")
      .Constructor<std::string, Value>()
      .Property("name", &DebugValue::name)
      .Property("value", &DebugValue::value)
      .Property("typeName", &DebugValue::typeName)
      .Property("text", &DebugValue::text)
      .Property("isExpandable", &DebugValue::isExpandable)
      .Method("Expand", &DebugValue::Expand);
  // `Get` serves as both method and indexer, so the two forms give the same element.
  types.Class<DebugValueList>("Host.DebugValueList")
      .Property("Count", &DebugValueList::Count)
      .Method("Get", &DebugValueList::Get)
      .Method("Find", &DebugValueList::Find)
      .Indexer(&DebugValueList::Get);
}

}  // namespace motte::inline host
