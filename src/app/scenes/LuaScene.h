#pragma once

#include "app/scenes/SceneBase.h"
#include "host/script/LuaTable.h"

namespace motte {

/// A scene whose steps go to the functions of the same names in a script table. The table's "Update" and "FixedUpdate"
/// run from its `Init` to its `BeforeDispose`. Making one registers it with `LevelManager` under its name, which
/// `LoadLevel` takes too: the name of its file in ResourcesData/Scenes, such as "Hill.scene".
class LuaScene : public SceneBase {
 public:
  /// Throws `Error`, and registers nothing, when "Update" or "FixedUpdate" is no function.
  LuaScene(const Ref<LuaTable>& table, std::string name);

  void BeforeInit(bool isSameScene) override { Forward("BeforeInit", isSameScene); }
  void Init(bool isSameScene) override;
  void BeforeDispose(bool isSameScene) override;
  void Dispose(bool isSameScene) override { Forward("Dispose", isSameScene); }

  Ref<LuaTable> luatable;

 private:
  LuaScene(Ref<LuaTable> table, std::string name, Ref<LuaFunction> update, Ref<LuaFunction> fixedUpdate);

  void Forward(std::string_view step, bool isSameScene) const;

  Ref<LuaFunction> _luaUpdateFun;
  Ref<LuaFunction> _luaFixUpdateFun;
};

}  // namespace motte
