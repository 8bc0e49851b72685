#pragma once

#include "host/scene/Transform.h"

namespace motte {

/// Base of components whose objects are reused. Their owners, such as the grids, keep them; `PoolManager` does not.
class PoolGameObjectData : public Component {
 public:
  virtual std::string DataName() const { return {}; }
  /// The object is being handed out for this datum.
  virtual void Init(const Value& /*data*/) {}
  /// The object is being put aside.
  virtual void Destory() {}

 protected:
  void OnFirstFrame() override { _transform = transform(); }

  Handle<Transform> _transform;
};

}  // namespace motte
