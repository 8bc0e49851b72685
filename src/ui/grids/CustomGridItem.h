#pragma once

#include "host/core/Hashtable.h"
#include "host/script/LuaTable.h"
#include "lib/pools/PoolGameObjectData.h"

namespace motte {

/// The component on the root of a grid's item template. An item shows one datum after another.
class CustomGridItem : public PoolGameObjectData {
 public:
  std::string DataName() const override { return itemName; }
  /// Takes a hash table as `luaFun`, and ignores anything else.
  void Init(const Value& handlers) override;
  /// Drops `luaFun`. Of `addInfo` and `data`, a script table stays and has its "Dispose" called; the rest is cleared.
  void Destory() override;
  /// Asks the handler "CalSize" for the datum's size. Throws `Error` without a whole "height" and "width".
  virtual void CalSize(const Value& datum);
  /// Calls the handler "Refresh", if any, with the datum and this item.
  virtual void Refresh(const Value& datum);
  virtual Value GetData() const { return data; }
  Handle<Transform> GetTrans() const { return transform(); }

  /// The handlers of its grid.
  Ref<Hashtable> luaFun;
  /// As `CalSize` last found them.
  int itemHeight = 20, itemWidth = 20;
  std::string itemName;
  Value data;
  /// Free for the scripts.
  Value addInfo;
  /// The mirror of the datum's `CustomGridPosVO`.
  Ref<LuaTable> posTable;
};

}  // namespace motte
