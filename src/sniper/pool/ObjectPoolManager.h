#pragma once

#include <optional>

#include "host/scene/Component.h"
#include "sniper/pool/ObjectPool.h"

namespace motte {

/// The sniper mode's one pool of engine objects, on the object "ObjectPoolManager", which survives scene loads and
/// keeps the idle items. Main thread only.
class ObjectPoolManager : public Component {
 public:
  using Pool = ObjectPool<Value>;

  /// Made on first use.
  static ObjectPoolManager& Instance();
  /// The live one, without making it.
  static Handle<ObjectPoolManager> existing() { return _instance; }

  /// Starts a new, empty pool whose idle items wait under this object. `loader` implements `ILoadT<Value>`.
  void Init(Handle<Object> loader, Pool::ItemAction popAction, Pool::ItemAction firstTimeAction,
            Pool::PushAction pushAction);

  Value Pop(const std::string& key, bool beforehandRelease = false);
  bool Push(const Value& obj);
  void PushAll();
  void ReleaseBeforehand();
  void ReleaseAll();
  /// Null before `Init`.
  Pool* pool() { return _objPool ? &*_objPool : nullptr; }

  /// The number of items handed out, as of the last give-back or take.
  int PoolSize = 0;

 private:
  void RefreshSize() { PoolSize = _objPool ? _objPool->GetPoolSize() : 0; }

  static inline Handle<ObjectPoolManager> _instance;
  std::optional<Pool> _objPool;
};

}  // namespace motte
