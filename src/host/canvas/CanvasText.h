#pragma once

#include "host/canvas/Graphic.h"

namespace motte::inline host {

class Font;
class TextLayout;

/// Where a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// A text in its rectangle, laid out in lines as the widget toolkit's labels are. Lines are a font's line height times
/// `lineSpacing` apart.
class CanvasText final : public Graphic {
 public:
  Texture& mainTexture() override;
  void Fill(CanvasQuads& quads, float pixelsPerUnit) override;
  int textureVersion() override;

  /// How many characters of the UTF-8 text are shown, laid out with these settings in this rectangle: those of the
  /// lines that fit, spaces and line breaks included.
  int CountVisibleCharacters(std::string_view text);
  /// The font's, or the default one.
  Font& shownFont() const;
  /// Of `text` with these settings: its width without wrapping, and its height in this rectangle's width.
  float preferredWidth();
  float preferredHeight();

  std::string text;
  /// Empty for the default font.
  Ref<Font> font;
  /// In units.
  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

 private:
  TextLayout LayOut(std::string_view text, Vector2 room) const;
  Vector2 room();
};

}  // namespace motte::inline host
