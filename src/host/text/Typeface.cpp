/*
 * Opens a font held in memory with FreeType and answers for single characters: whether there is a
 * glyph, how far it moves the pen and what its picture is. Advance and Rasterise both go through
 * Load, which leaves the styled outline in the one glyph slot of the face, and read it from there
 * before another load replaces it. Metrics and Kerning scale font units by themselves and need no
 * loaded size.
 */
#include "host/text/Typeface.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftsynth.h>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// A larger outline is taken for damage.
constexpr int kMaxGlyphSide = 2 * Font::kMaxSize;

}  // namespace

Typeface::Typeface(std::string bytes)
    : _bytes(std::move(bytes)), _library(nullptr, FT_Done_FreeType), _face(nullptr, FT_Done_Face) {
  // A library of its own lets any thread open a font.
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw Error("FreeType does not start");
  _library.reset(library);

  FT_Face face = nullptr;
  // FreeType reads from these bytes without copying them, so `_bytes` must stay unchanged as long
  // as the face lives. Members are destroyed in reverse order: face, library, bytes.
  const FT_Error code = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_bytes.data()),
                                           static_cast<FT_Long>(_bytes.size()), 0, &face);
  if (code != 0) throw Error(fmt::format("It is no font file (FreeType error {})", code));
  _face.reset(face);
  // ToPixels divides by the em size, so a zero is refused here.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("It has no outlines");
}

bool Typeface::Has(char32_t codePoint) const { return FT_Get_Char_Index(_face.get(), codePoint) != 0; }

FontMetrics Typeface::Metrics(int size) const {
  return {std::abs(ToPixels(_face->ascender, size)), std::abs(ToPixels(_face->descender, size)),
          std::abs(ToPixels(_face->height, size))};
}

float Typeface::Kerning(char32_t left, char32_t right, int size) const {
  FT_Face face = _face.get();
  FT_Vector shift{};
  if (FT_HAS_KERNING(face)) {
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &shift);
  }
  return ToPixels(shift.x, size);
}

std::optional<float> Typeface::Advance(char32_t codePoint, int size, FontStyle style) {
  if (!Load(codePoint, size, style)) return std::nullopt;
  return std::round(static_cast<float>(_face->glyph->advance.x) / kSubpixels);
}

std::optional<GlyphImage> Typeface::Rasterise(char32_t codePoint, int size, FontStyle style) {
  FT_GlyphSlot slot = _face->glyph;
  if (!Load(codePoint, size, style) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;

  const FT_Bitmap& bitmap = slot->bitmap;
  const auto width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  // FreeType gives the top edge: a top of 12 and a height of 15 put the bottom at -3, below the
  // baseline.
  GlyphImage image{slot->bitmap_left, slot->bitmap_top - height, width, height};
  // FreeType's rows run from the top, so they are copied last to first. A row may be padded, hence
  // the step by `pitch`.
  for (int row = height - 1; row >= 0 && width > 0; --row) {
    const uint8_t* first = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), first, first + width);
  }
  return image;
}

bool Typeface::Load(char32_t codePoint, int size, FontStyle style) {
  if (size != _loadedSize && FT_Set_Pixel_Sizes(_face.get(), 0, size) != 0) return false;
  _loadedSize = size;
  FT_GlyphSlot slot = _face->glyph;
  if (FT_Load_Char(_face.get(), codePoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (style == FontStyle::Bold || style == FontStyle::BoldItalic) FT_GlyphSlot_Embolden(slot);
  if (style == FontStyle::Italic || style == FontStyle::BoldItalic) FT_GlyphSlot_Oblique(slot);

  // Measured after styling and before rendering, so that a huge outline is refused before a bitmap
  // is made for it.
  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  return std::max(box.xMax - box.xMin, box.yMax - box.yMin) / kSubpixels <= kMaxGlyphSide;
}

float Typeface::ToPixels(long fontUnits, int size) const {
  // 1234 units at size 20 in an em of 1000 are 24.68, so 25 pixels.
  return std::round(static_cast<float>(fontUnits * size) / static_cast<float>(_face->units_per_EM));
}

}  // namespace motte::inline host
