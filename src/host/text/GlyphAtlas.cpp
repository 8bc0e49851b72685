/*
 * Fills a square texture with rows of glyph images, from the bottom up and each row from left to
 * right. `Add` takes the first shelf of a fitting height with room, or opens a new one above the
 * last. When neither works the caller has to call `Restart`, which voids all coordinates given so
 * far.
 */
#include "host/text/GlyphAtlas.h"

namespace motte::inline host {
namespace {

/// Empty pixels around each image, so that filtering never reaches a neighbour.
constexpr int kGap = 1;
/// Shelf heights are multiples of this, so that glyphs of nearly one height share them.
constexpr int kShelfStep = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(New<Texture>(kFirstSide, kFirstSide, TextureFormat::Alpha)) {
  _texture->name = "Glyphs";
  AddSolidSpot();
}

std::optional<Rect> GlyphAtlas::Add(const GlyphImage& image) {
  // The height includes the gap and is rounded up to the step: 11 becomes 12, and 12 becomes 16.
  Shelf* shelf = ShelfFor(image.width + kGap, (image.height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep);
  if (!shelf) return std::nullopt;
  const int left = std::exchange(shelf->used, shelf->used + image.width + kGap);
  _texture->Write(left, shelf->bottom, image.width, image.height, image.coverage);
  const auto share = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(_texture->width()); };
  return Rect{share(left), share(shelf->bottom), share(image.width), share(image.height)};
}

void GlyphAtlas::Restart() {
  const int side = std::clamp(_texture->width() * 2, kFirstSide, kLastSide);
  _texture->Reset(side, side);
  _shelves.clear();
  AddSolidSpot();
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  const int side = _texture->width();
  const int top = _shelves.empty() ? kGap : _shelves.back().bottom + _shelves.back().height;
  for (Shelf& shelf : _shelves) {
    // At most a quarter may be wasted: a height of 16 accepts shelves of 16 to 20.
    const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
    if (suits && shelf.used + width <= side) return &shelf;
  }
  if (top + height > side || kGap + width > side) return nullptr;
  _shelves.push_back({top, height, kGap});
  return &_shelves.back();
}

void GlyphAtlas::AddSolidSpot() {
  constexpr int kSide = 3;
  // Dereferenced unchecked, as it always fits an atlas without shelves. The centre is the middle
  // of the middle pixel, with opaque ones all round.
  _solidUv = Add({0, 0, kSide, kSide, std::vector<uint8_t>(kSide * kSide, 255)})->center();
}

}  // namespace motte::inline host
