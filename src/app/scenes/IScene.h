#pragma once

#include "host/core/Object.h"

namespace motte {

/// What `LevelManager` tells a scene. `isSameScene` is true when a scene is replaced by itself.
class IScene : public Object {
 public:
  /// A change to this scene has been requested.
  virtual void BeforeInit(bool isSameScene) = 0;
  /// The scene has loaded.
  virtual void Init(bool isSameScene) = 0;
  /// A change away from this scene has been requested.
  virtual void BeforeDispose(bool isSameScene) = 0;
  /// The next scene has loaded.
  virtual void Dispose(bool isSameScene) = 0;
};

}  // namespace motte
