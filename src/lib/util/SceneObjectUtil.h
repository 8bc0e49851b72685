#pragma once

#include "host/core/Hashtable.h"
#include "host/scene/SceneObject.h"

namespace motte {

class SceneObjectUtil : public Object {
 public:
  /// Every object from `root` down, inactive ones too, by its name. Of two with one name, the later in the tree stays.
  static Ref<Hashtable> GetNameObjHash(const SceneObject& root) {
    auto objects = New<Hashtable>();
    for (const Handle<Transform>& each : root.GetComponentsInChildren<Transform>(Inactive::Include)) {
      objects->Set(each->sceneObject().name, &each->sceneObject());
    }
    return objects;
  }
};

}  // namespace motte
