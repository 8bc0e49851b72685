#pragma once

#include "lib/script/GameLuaGlobalData.h"

namespace motte {

/// The framework's way to the scripts' shared data and services. Before the scripts have started, every read and call
/// gives none. `GameLuaGlobalData` tells the rest.
class GameGlobalData : public Object {
 public:
  static GameGlobalData& instance() { return Singleton<GameGlobalData>(); }

  void initLuaData() { _luaData = New<GameLuaGlobalData>(); }
  void DisposeLuaData() {
    if (_luaData) std::exchange(_luaData, {})->Dispose();
  }
  /// Empty while the scripts' data is absent.
  Ref<GameLuaGlobalData> luaData() const { return _luaData; }

  Value getLuaData(std::string_view dataSrc) const { return _luaData ? luaData()->getLuaData(dataSrc) : Value(); }
  template <class... Parms>
  Value callLuaFun(std::string_view tablePath, std::string_view funName, const Parms&... parms) const {
    return _luaData ? luaData()->callLuaFun(tablePath, funName, std::array<Value, sizeof...(Parms)>{ToValue(parms)...})
                    : Value();
  }

  /// True from the first boot on.
  bool isInitGame = false;
  /// For the scripts.
  bool IsSceneMove = false;

 private:
  Ref<GameLuaGlobalData> _luaData;
};

}  // namespace motte
