/*
 * Measures characters and draws them into an atlas, keeping the results of both. `GetGlyph` looks
 * in the glyph cache first, then takes the advance from its own cache, rasterises the image and
 * adds it to the atlas. When the atlas is full it is restarted, the glyph cache is emptied and the
 * version goes up, so callers that hold texture coordinates must compare versions. Advances do not
 * depend on the atlas and outlast a restart.
 */
#include "host/text/Font.h"

#include <fmt/format.h>

#include <unordered_map>

#include "host/core/Error.h"
#include "host/core/LogOnce.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/text/GlyphAtlas.h"

namespace motte::inline host {
namespace {

constexpr std::string_view kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// Enough for an atlas to grow to its last size and then be emptied once.
constexpr int kPrepareAttempts = 4;

/// One character in one size and style.
struct GlyphKey {
  // Brings the input into range before it becomes a key, so that a tab shares the entry of a
  // space, and size 600 that of 512.
  GlyphKey(char32_t character, int wantedSize, FontStyle wantedStyle)
      : codePoint(character == '\t' ? ' ' : character),
        size(std::clamp(wantedSize, 1, Font::kMaxSize)),
        style(std::clamp(wantedStyle, FontStyle::Normal, FontStyle::BoldItalic)) {}

  // The style takes the low two bits, the size the bits above them and the code point those from
  // bit 32. The ranges set by the constructor keep them apart: bold 'A' at 16 is 65 << 32 | 64 |
  // 1.
  uint64_t packed() const { return uint64_t{codePoint} << 32 | size << 2 | static_cast<int>(style); }
  /// Control characters, zero-width marks and variation selectors.
  bool takesNoRoom() const {
    return codePoint < ' ' || (codePoint >= 0x200B && codePoint <= 0x200F) ||
           (codePoint >= 0xFE00 && codePoint <= 0xFE0F) || codePoint == 0xFEFF;
  }

  char32_t codePoint;
  int size;
  FontStyle style;
};

// What stands in for a character that no font has.
float BoxAdvance(int size) { return static_cast<float>(size / 2 + 2); }

// A hollow frame: filled whole, then cleared inside the stroke. At size 16 it is 8 wide and 12
// high with a stroke of 1; starting 1 from the pen with an advance of 10, it has a pixel free on
// either side.
GlyphImage BoxImage(int size) {
  const int width = std::max(1, size / 2), height = std::max(1, size * 3 / 4), stroke = std::max(1, size / 16);
  GlyphImage box{1, 0, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 255)};
  for (int y = stroke; y < height - stroke; ++y) {
    for (int x = stroke; x < width - stroke; ++x) box.coverage[y * width + x] = 0;
  }
  return box;
}

}  // namespace

struct Font::Parts {
  /// The typeface that draws the character; null when it is a box.
  Typeface* TypefaceFor(char32_t codePoint) {
    // A font without a typeface does not borrow from the default one, so all its characters are
    // boxes.
    if (!typeface) return nullptr;
    if (typeface->Has(codePoint)) return &*typeface;
    std::optional<Typeface>& fallback = Default()->_parts->typeface;
    return fallback && fallback->Has(codePoint) ? &*fallback : nullptr;
  }

  float AdvanceOf(const GlyphKey& key) {
    if (key.takesNoRoom()) return 0;
    Typeface* source = TypefaceFor(key.codePoint);
    // The box's advance serves both when no typeface has the character and when the typeface gives
    // no advance for it.
    return (source ? source->Advance(key.codePoint, key.size, key.style) : std::nullopt).value_or(BoxAdvance(key.size));
  }

  GlyphImage ImageOf(const GlyphKey& key) {
    // An empty image tells `GetGlyph` to leave the atlas alone; a space still has its advance.
    if (key.takesNoRoom() || Text::IsWhiteSpace(key.codePoint)) return {};
    Typeface* source = TypefaceFor(key.codePoint);
    auto image = source ? source->Rasterise(key.codePoint, key.size, key.style) : std::nullopt;
    return image ? std::move(*image) : BoxImage(key.size);
  }

  /// Nothing when the font is missing or broken.
  std::optional<Typeface> typeface;
  GlyphAtlas atlas;
  // Starts at 1, so a user that begins with 0 as its built version finds itself out of date.
  int atlasVersion = 1;
  std::unordered_map<uint64_t, float> advances;
  /// Those in the atlas.
  std::unordered_map<uint64_t, Glyph> glyphs;
};

const Ref<Font>& Font::Default() {
  // Made on first use, once even if several threads ask together, and never deleted, so it stays
  // valid while other statics are destroyed at exit.
  static const auto* const font = new Ref<Font>([] {
    const std::string path = Settings::Text("defaultFont", kDefaultFontPath);
    try {
      return FromBytes(path, Files::Read(path));
    } catch (const Error&) {
      return Missing(path);
    }
  }());
  return *font;
}

Ref<Font> Font::FromBytes(std::string name, std::string bytes) {
  auto parts = std::make_unique<Parts>();
  try {
    // If this throws, `typeface` stays empty, which is the state that gives boxes.
    parts->typeface.emplace(std::move(bytes));
  } catch (const Error& failure) {
    LogContentErrorOnce(fmt::format("The font \"{}\" is broken: {}", name, failure.message()));
  }
  return Ref<Font>::Adopt(new Font(std::move(name), std::move(parts)));
}

Ref<Font> Font::Missing(std::string name) {
  LogContentErrorOnce(fmt::format("The font \"{}\" is missing", name));
  return Ref<Font>::Adopt(new Font(std::move(name), std::make_unique<Parts>()));
}

Font::Font(std::string fontName, std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {
  name = std::move(fontName);
}

// Defaulted here because `unique_ptr` needs the complete `Parts` to delete it.
Font::~Font() = default;

FontMetrics Font::Metrics(int size) {
  size = std::clamp(size, 1, kMaxSize);
  if (_parts->typeface) return _parts->typeface->Metrics(size);
  const auto em = static_cast<float>(size), descent = std::round(em / 5);
  return {em, descent, em + descent};
}

float Font::Advance(char32_t codePoint, int size, FontStyle style) {
  const GlyphKey key(codePoint, size, style);
  const auto [entry, isNew] = _parts->advances.try_emplace(key.packed());
  // `AdvanceOf` does not touch this map, so `entry` is still valid when it returns.
  if (isNew) entry->second = _parts->AdvanceOf(key);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right, int size) {
  return _parts->typeface ? _parts->typeface->Kerning(left, right, std::clamp(size, 1, kMaxSize)) : 0;
}

float Font::Width(std::string_view text, int size, FontStyle style) {
  float width = 0;
  char32_t previous = 0;
  for (size_t position = 0; position < text.size();) {
    const char32_t codePoint = Text::NextCodePoint(text, position);
    width += Kerning(previous, codePoint, size) + Advance(codePoint, size, style);
    previous = codePoint;
  }
  return width;
}

void Font::Prepare(std::string_view text, int size, FontStyle style) {
  // A restart in mid-pass voids the glyphs added before it, so the text is gone through again
  // until a whole pass leaves the version unchanged. After the last attempt it gives up without a
  // word.
  for (int attempt = 0; attempt < kPrepareAttempts; ++attempt) {
    const int version = atlasVersion();
    for (size_t position = 0; position < text.size();) GetGlyph(Text::NextCodePoint(text, position), size, style);
    if (version == atlasVersion()) return;
  }
}

Glyph Font::GetGlyph(char32_t codePoint, int size, FontStyle style) {
  const GlyphKey key(codePoint, size, style);
  if (const auto known = _parts->glyphs.find(key.packed()); known != _parts->glyphs.end()) return known->second;

  Glyph glyph{.advance = Advance(codePoint, size, style)};
  if (const GlyphImage image = _parts->ImageOf(key); !image.coverage.empty()) {
    std::optional<Rect> uv;
    // Coordinates, cache and version must change together, or the cache would hand out places in
    // the old atlas. The loop relies on the image fitting into an empty atlas of the last size.
    while (!(uv = _parts->atlas.Add(image))) {
      _parts->atlas.Restart();
      _parts->glyphs.clear();
      ++_parts->atlasVersion;
    }
    glyph.uv = *uv;
    glyph.area = {static_cast<float>(image.left), static_cast<float>(image.bottom), static_cast<float>(image.width),
                  static_cast<float>(image.height)};
  }
  _parts->glyphs.emplace(key.packed(), glyph);
  return glyph;
}

Vector2 Font::solidUv() { return _parts->atlas.solidUv(); }

const Ref<Texture>& Font::texture() { return _parts->atlas.texture(); }

int Font::atlasVersion() const { return _parts->atlasVersion; }

// Only the typeface goes; advances and glyphs already cached are still given out.
void Font::OnUnload() { _parts->typeface.reset(); }

}  // namespace motte::inline host
