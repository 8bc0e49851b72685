#pragma once

#include "host/core/Callback.h"
#include "ui/toolkit/controls/UIDragDropItem.h"

namespace motte {

/// A draggable item that tells a script where it was dropped and then returns to its parent's origin.
class UIDragDropLuaCallItem : public UIDragDropItem {
 public:
  using ReleaseFunction = Callback<void(Handle<Transform> item, Handle<SceneObject> surface)>;

  void SetLuaReleaseFunc(ReleaseFunction function) { _releaseFunction = std::move(function); }

 protected:
  void OnDragDropRelease(Handle<SceneObject> surface) override {
    UIDragDropItem::OnDragDropRelease(surface);
    if (!_releaseFunction) return;
    const Handle<Transform> item = transform();
    _releaseFunction(item, surface);
    if (item) item->SetLocalPosition({});
  }

 private:
  ReleaseFunction _releaseFunction;
};

}  // namespace motte
