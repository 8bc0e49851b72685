/*
 * Ties a view to its script in two steps. Creation runs `Bind`, which finds the module by the
 * object's name, so the name must be set before the component is added. `Init` then passes the
 * opening parameters to the shared base table, and from there frames and destruction call the
 * module directly.
 */
#include "sniper/views/LuaBaseBehaviour.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "lib/script/LuaRuntime.h"

namespace motte {
namespace {

Ref<LuaTable> UiBase() {
  const Ref<LuaTable> base = LuaRuntime::mainTable ? LuaRuntime::mainTable->GetTable("SniperUiBase") : nullptr;
  if (!base) throw Error("The main table's SniperUiBase is no table");
  return base;
}

Ref<LuaFunction> FunctionOf(const LuaTable& table, std::string_view name, std::string_view owner) {
  Ref<LuaFunction> function = table.GetFunction(name);
  if (!function) throw Error(fmt::format("{}.{} is no function", owner, name));
  return function;
}

/// Whether the key is one of the indices 1 to `length`.
bool IsSequenceKey(const Value& key, int length) {
  // A fractional or out-of-range number is no index: with length 2, the keys 1 and 2 pass, while
  // 0, 1.5 and 3 do not.
  if (!key.isNumber()) return false;
  const double index = key.AsDouble();
  return index >= 1 && index <= length && index == static_cast<double>(static_cast<int64_t>(index));
}

}  // namespace

void LuaBaseBehaviour::OnCreate() {
  try {
    Bind();
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("The view {} has no script: {}", sceneObject().name, MessageAndTrace(failure)));
  }
}

void LuaBaseBehaviour::Bind() {
  const Ref<LuaTable> base = UiBase();
  const std::string moduleName = Text::Replace(sceneObject().name, ".prefab", "");
  const Value module = FunctionOf(*base, "require", "SniperUiBase")->CallOrThrow(base, moduleName);
  const Ref<LuaTable> table = module.As<LuaTable>();
  if (!table) throw Error(fmt::format("SniperUiBase.require gave no table for {}", moduleName));
  update = FunctionOf(*table, "update", moduleName);
  destroy = FunctionOf(*table, "destroy", moduleName);
  // Assigned last, because `isBound` tests it: it is set only once the module and both its
  // functions were found.
  self = table;
}

void LuaBaseBehaviour::Init(const Ref<LuaTable>& pams) {
  if (!self) throw Error(fmt::format("The view {} has no script", sceneObject().name));
  const Ref<LuaTable> base = UiBase();
  // The view's object comes first, so the parameters start at the second place: {10, 20, x = 5}
  // gives object, 10, 20, 5.
  Values list{Value(&sceneObject())};
  if (pams) {
    // The sequence in its order, then the other entries in the table's.
    const int length = pams->length();
    for (int index = 1; index <= length; ++index) list.push_back(pams->Get(index));
    for (auto& [key, value] : pams->Entries()) {
      if (!IsSequenceKey(key, length)) list.push_back(std::move(value));
    }
  }
  FunctionOf(*base, "initPanel", "SniperUiBase")->Call(base, list);
}

void LuaBaseBehaviour::Close() { sceneObject().Destroy(); }

void LuaBaseBehaviour::OnFrame() {
  if (update) update->Call(self);
}

void LuaBaseBehaviour::OnDestroy() {
  // On quitting the script is left alone, whether the quit reached this component or only the
  // frame loop knows of it.
  if (destroy && !isQuit && !FrameLoop::isQuitting()) destroy->Call(self);
}

}  // namespace motte
