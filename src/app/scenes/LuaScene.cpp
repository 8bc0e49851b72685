/*
 * Passes a scene's steps on to a script table and keeps the table's update functions registered
 * while the scene runs. `Init` adds them and `BeforeDispose` removes them, both before the
 * script's own step is called.
 */
#include "app/scenes/LuaScene.h"

#include "lib/script/LuaRuntime.h"

namespace motte {

// The functions are read first, because the base registers this object, and it must not fail after that.
LuaScene::LuaScene(const Ref<LuaTable>& table, std::string name)
    : LuaScene(table, std::move(name), table ? table->GetFunction("Update") : nullptr,
               table ? table->GetFunction("FixedUpdate") : nullptr) {}

LuaScene::LuaScene(Ref<LuaTable> table, std::string name, Ref<LuaFunction> update, Ref<LuaFunction> fixedUpdate)
    : SceneBase(std::move(name)),
      luatable(std::move(table)),
      _luaUpdateFun(std::move(update)),
      _luaFixUpdateFun(std::move(fixedUpdate)) {}

void LuaScene::Init(bool isSameScene) {
  // The base looks up the main camera first, so the script's "Init" runs after that.
  SceneBase::Init(isSameScene);
  if (luatable) {
    LuaRuntime::AddToUpdates(LuaRuntime::addLuaUpdate, _luaUpdateFun, luatable);
    LuaRuntime::AddToUpdates(LuaRuntime::addLuaFixedUpdate, _luaFixUpdateFun, luatable);
  }
  Forward("Init", isSameScene);
}

void LuaScene::BeforeDispose(bool isSameScene) {
  if (luatable) {
    LuaRuntime::RemoveByTable(LuaRuntime::removeLuaUpdate, _luaUpdateFun, luatable);
    LuaRuntime::RemoveByTable(LuaRuntime::removeLuaFixedUpdate, _luaFixUpdateFun, luatable);
  }
  Forward("BeforeDispose", isSameScene);
}

void LuaScene::Forward(std::string_view step, bool isSameScene) const {
  // The local reference keeps the table alive if the script replaces `luatable` during the call.
  if (const Ref<LuaTable> table = luatable) table->CallMethod(step, isSameScene);
}

}  // namespace motte
