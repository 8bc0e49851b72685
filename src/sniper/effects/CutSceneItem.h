#pragma once

#include "host/core/Value.h"
#include "host/scene/Component.h"

namespace motte {

/// On a part of a cut-scene's character: readies its materials for the scene's light.
class CutSceneItem : public Component {
 public:
  /// Without a direction the parts get the human shader without light or x-ray; with a 3-vector their shadows fall
  /// along it onto a ground 0.01 high. Throws `Error` for anything else.
  void InitCutSceneItem(const Value& lightDir);
};

}  // namespace motte
