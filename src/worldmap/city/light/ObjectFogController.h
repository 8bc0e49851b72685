#pragma once

#include "worldmap/city/light/FogSettings.h"

namespace motte::inline host {
class PropertyBlock;
class Renderer;
}  // namespace motte::inline host

namespace motte {

/// Height fog on one mesh: every frame its settings go into its renderer's property block, unless the scene-wide
/// fog speaks for it.
class ObjectFogController : public FogSettings {
 public:
  /// Writes its own settings over the renderer's property block. Nothing while the scene-wide fog overrides it, or
  /// without a block or a renderer.
  void Update();
  /// Writes `settings` over the renderer's property block, the other values in it kept, and leaves `mpb` a copy of
  /// the block. Nothing without a block or a renderer.
  void Apply(const FogSettings& settings);

  /// Its own mesh renderer when not set.
  Handle<Renderer> renderer;
  /// Made when missing.
  Ref<PropertyBlock> mpb;
  /// The scene-wide fog's settings replace this object's while there is one.
  bool overridedFromGlobalController = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame() override { Update(); }

  /// The versions of `mpb` and of the renderer's block when the one was last copied from the other.
  uint64_t _copiedVersion = 0, _blockVersion = 0;
};

}  // namespace motte
