#pragma once

#include <memory>

#include "host/render/Texture.h"

namespace motte::inline host {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// In pixels. All are positive.
struct FontMetrics {
  /// From the baseline up to the top of a line, and down to its bottom.
  float ascent = 0, descent = 0;
  /// From one baseline to the next.
  float lineHeight = 0;
};

/// One character as it is drawn.
struct Glyph {
  /// Its quad in pixels, y up, from the pen on the baseline. Empty for white space.
  Rect area;
  /// The texture coordinates of that quad, from its bottom left corner.
  Rect uv;
  /// How far the pen moves on, in whole pixels.
  float advance = 0;
};

/// A typeface, and the atlas that its glyphs are drawn into as they are asked for. Sizes are the em in pixels, kept
/// within 1 to `kMaxSize`. A character that it lacks comes from the default font, or else is drawn as a box. Any thread
/// may make one; only the main thread uses it.
class Font final : public Asset {
 public:
  static constexpr int kMaxSize = 512;

  /// The file named by the setting `defaultFont`. If it is unusable that is logged, and every character is a box.
  static const Ref<Font>& Default();
  /// From a TrueType or OpenType file. A broken one is logged once, by name, and every character is a box.
  static Ref<Font> FromBytes(std::string name, std::string bytes);
  /// Logs once that the font of that name is missing, and gives one in which every character is a box.
  static Ref<Font> Missing(std::string name);

  ~Font() override;

  // Measuring leaves the atlas alone.
  FontMetrics Metrics(int size);
  float Advance(char32_t codePoint, int size, FontStyle style = FontStyle::Normal);
  /// What to add to the pen between the two characters.
  float Kerning(char32_t left, char32_t right, int size);
  /// Of one line of UTF-8 text, with kerning.
  float Width(std::string_view text, int size, FontStyle style = FontStyle::Normal);

  /// Puts all characters of the UTF-8 text into the atlas, so that it is not rebuilt while their quads are made.
  void Prepare(std::string_view text, int size, FontStyle style = FontStyle::Normal);
  /// Adds the glyph to the atlas if need be.
  Glyph GetGlyph(char32_t codePoint, int size, FontStyle style = FontStyle::Normal);
  /// The texture coordinates of a spot that is fully opaque, for underlines.
  Vector2 solidUv();

  /// The atlas: white, with the glyphs in its alpha. It is the same object for the life of the font.
  const Ref<Texture>& texture();
  /// Changes when the atlas was full and has been started anew. Every `uv` given before that is void.
  int atlasVersion() const;

 private:
  struct Parts;

  Font(std::string fontName, std::unique_ptr<Parts> parts);
  void OnUnload() override;

  std::unique_ptr<Parts> _parts;
};

}  // namespace motte::inline host
