#pragma once

#include "host/core/Object.h"

namespace motte {

/// Base of the plain objects that `PoolManager` keeps for reuse.
class PoolData : public Object {
 public:
  /// The object is being handed out.
  virtual void Init() {}
  /// The object is being returned to the pool.
  virtual void Destory() {}
  /// The pool will not keep the object.
  virtual void RemoveFromMemory() { _isRemove = true; }

  /// True once released; the pool never takes it again.
  bool isRemove() const { return _isRemove; }

 private:
  bool _isRemove = false;
};

}  // namespace motte
