#pragma once

#include "host/render/Mesh.h"
#include "host/render/Texture.h"

namespace motte::inline host {

/// A region of a texture, for a `SpriteRenderer`.
class Sprite final : public Asset {
 public:
  /// `rect` is in pixels from the texture's bottom left; `pivot` runs from (0, 0) to (1, 1) across it.
  Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = 100);

  const Ref<Texture>& texture() const { return _texture; }
  Rect rect() const { return _rect; }
  Vector2 pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Mesh& mesh() { return _mesh; }

 private:
  void OnUnload() override;

  Ref<Texture> _texture;
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  Mesh _mesh;
};

}  // namespace motte::inline host
