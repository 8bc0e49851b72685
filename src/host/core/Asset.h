#pragma once

#include "host/core/Object.h"

namespace motte::inline host {

/// Named content that many objects share: a text, a texture, a mesh, a material. Hold it in a `Ref`. Copies of a
/// template share their assets.
class Asset : public Object {
 public:
  /// Frees the content at once, whoever still holds the asset. Scripts can no longer use it.
  void Unload() {
    if (isDestroyed()) return;
    OnUnload();
    MarkDestroyed();
  }
  std::string ToString() const override { return name; }

  std::string name;

 protected:
  /// Drops the content. What is left must still be safe to call.
  virtual void OnUnload() {}
};

}  // namespace motte::inline host
