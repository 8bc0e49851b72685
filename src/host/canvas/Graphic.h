#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

class RectTransform;
class Texture;

/// Quads in the space of a rectangle, with the texture coordinates and colours of their corners.
struct CanvasQuads {
  struct Vertex {
    Vector2 position, uv;
    Color color;
  };

  /// Corners from the bottom left, clockwise.
  void Add(Rect area, Rect uvArea, Color color);

  std::vector<Vertex> vertices;
};

/// Base of what a canvas draws. Graphics are drawn in the order of the tree, a parent before its children, and the
/// pointer hits the last one drawn that it is over. Main thread only.
class Graphic : public Component {
 public:
  /// Its object's, which it adds when there is none.
  RectTransform& rectTransform();
  /// Whether the pointer stops at it. A pointer that stops at nothing goes through to the scene.
  bool raycastTarget = true;
  /// Multiplies what it draws.
  Color color = kWhite;

  /// What its quads read.
  virtual Texture& mainTexture() = 0;
  /// Adds its quads, in its rectangle's space. `pixelsPerUnit` is how many screen pixels a unit covers, for glyphs.
  virtual void Fill(CanvasQuads& quads, float pixelsPerUnit) = 0;
  /// Whether the screen point hits it.
  virtual bool Contains(Vector2 screenPoint);
  /// Changes when quads that it gave before are void, as a font's are when its atlas starts anew.
  virtual int textureVersion() { return 0; }

 protected:
  void OnCreate() override;

 private:
  Handle<RectTransform> _rect;
};

}  // namespace motte::inline host
