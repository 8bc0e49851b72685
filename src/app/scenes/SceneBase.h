#pragma once

#include "app/scenes/IScene.h"

namespace motte {

/// A scene that only finds its main camera.
class SceneBase : public IScene {
 public:
  /// Registers itself with `LevelManager` under the name of its scene file: "City.scene".
  explicit SceneBase(std::string name);

  void BeforeInit(bool /*isSameScene*/) override {}
  void Init(bool isSameScene) override;
  void BeforeDispose(bool /*isSameScene*/) override {}
  void Dispose(bool /*isSameScene*/) override {}

  std::string sceneName;
};

}  // namespace motte
