#pragma once

#include "host/scene/SceneObject.h"

namespace motte {

/// The roots under which windows hang, and the panel depth at which each layer begins. Main thread only.
class LayerManager : public Object {
 public:
  static LayerManager& instance() { return Singleton<LayerManager>(); }

  /// Finds the roots and the backdrop by their names, and hides the backdrop. What is not found stays empty.
  void init();
  /// 0 for the pool, and for an object that is no layer root.
  int GetDepth(Handle<SceneObject> layer) const;

  Handle<SceneObject> LAYER_POOL;
  // From the bottom to the top.
  Handle<SceneObject> SCENE, HUD, MENU, UI, TOP_UI, EFFECT, GUIDE, LOADING, TIPS;
  /// The backdrop of full-screen windows, and its child that shows the still.
  Handle<SceneObject> SCREENSHOOT_BG, SCREENSHOOT_TEXTURE;
};

}  // namespace motte
