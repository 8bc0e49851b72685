#pragma once

#include <optional>

#include "host/text/Typeface.h"

namespace motte::inline host {

/// Packs glyph images into one texture, on shelves.
class GlyphAtlas {
 public:
  static constexpr int kFirstSide = 1024, kLastSide = 4096;

  GlyphAtlas();

  const Ref<Texture>& texture() const { return _texture; }
  Vector2 solidUv() const { return _solidUv; }

  /// The image's texture coordinates; nothing when there is no room.
  std::optional<Rect> Add(const GlyphImage& image);
  /// Empties it, and doubles its sides while they are below `kLastSide`.
  void Restart();

 private:
  struct Shelf {
    int bottom, height, used;
  };

  Shelf* ShelfFor(int width, int height);
  void AddSolidSpot();

  Ref<Texture> _texture;
  std::vector<Shelf> _shelves;
  Vector2 _solidUv;
};

}  // namespace motte::inline host
