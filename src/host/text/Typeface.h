#pragma once

#include <optional>

#include "host/text/Font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace motte::inline host {

/// The picture of one character, in whole pixels.
struct GlyphImage {
  /// From the pen on the baseline to its bottom left corner.
  int left = 0, bottom = 0;
  int width = 0, height = 0;
  /// Row after row, from the bottom.
  std::vector<uint8_t> coverage;
};

/// One font file, read by FreeType. Outlines are not hinted, so that text keeps its shape when the UI is scaled.
class Typeface {
 public:
  /// Throws `Error` unless the bytes are a scalable font.
  explicit Typeface(std::string bytes);

  bool Has(char32_t codePoint) const;
  FontMetrics Metrics(int size) const;
  float Kerning(char32_t left, char32_t right, int size) const;
  // Nothing for a glyph that is damaged.
  std::optional<float> Advance(char32_t codePoint, int size, FontStyle style);
  std::optional<GlyphImage> Rasterise(char32_t codePoint, int size, FontStyle style);

 private:
  bool Load(char32_t codePoint, int size, FontStyle style);
  float ToPixels(long fontUnits, int size) const;

  std::string _bytes;
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
  std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
  int _loadedSize = 0;
};

}  // namespace motte::inline host
