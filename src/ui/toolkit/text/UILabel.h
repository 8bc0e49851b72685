#pragma once

#include <memory>

#include "ui/toolkit/text/UIFont.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

inline namespace host {
class TextLayout;
struct StyledText;
}  // namespace host

/// Shows a text, with the formatting codes that UIText.h lists. A line is `fontSize` units high. Sizes and line breaks
/// do not depend on the screen, but the glyphs are drawn for its pixels.
class UILabel : public UIWidget {
 public:
  enum class Overflow {
    ShrinkContent,  ///< Wraps, and makes the text smaller until it fits.
    ClampContent,   ///< Wraps, and leaves out the lines that do not fit.
    ResizeFreely,   ///< Takes the size of the text, which does not wrap.
    ResizeHeight,   ///< Wraps, and takes the height of the text.
  };
  enum class Effect { None, Shadow, Outline, Outline8 };
  /// `Automatic` follows the pivot, as the vertical alignment always does.
  enum class Alignment { Automatic, Left, Center, Right };
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  static constexpr int kMaxFontSize = 512;

  UILabel();
  ~UILabel() override;

  const std::string& text() const { return _text; }
  void SetText(std::string text) { Relayout(_text, std::move(text)); }
  /// Without one, the default typeface.
  Ref<UIFont> font() const { return _font; }
  void SetFont(Ref<UIFont> font) { Relayout(_font, std::move(font)); }
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size) { Relayout(_fontSize, std::clamp(size, 1, kMaxFontSize)); }
  FontStyle fontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style) { Relayout(_fontStyle, style); }
  /// When false, formatting codes are shown as they are written.
  bool supportEncoding() const { return _supportEncoding; }
  void SetSupportEncoding(bool support) { Relayout(_supportEncoding, support); }

  Overflow overflowMethod() const { return _overflow; }
  void SetOverflowMethod(Overflow overflow) { Relayout(_overflow, overflow); }
  /// Ends a text that was cut short with "...".
  bool overflowEllipsis() const { return _ellipsis; }
  void SetOverflowEllipsis(bool ellipsis) { Relayout(_ellipsis, ellipsis); }
  /// 0 for any number.
  int maxLineCount() const { return _maxLineCount; }
  void SetMaxLineCount(int count) { Relayout(_maxLineCount, std::max(count, 0)); }
  Alignment alignment() const { return _alignment; }
  void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
  /// Added between characters and between lines.
  float spacingX() const { return _spacing.x; }
  void SetSpacingX(float spacing) { Relayout(_spacing.x, spacing); }
  float spacingY() const { return _spacing.y; }
  void SetSpacingY(float spacing) { Relayout(_spacing.y, spacing); }

  Effect effectStyle() const { return _effect; }
  void SetEffectStyle(Effect effect) { Change(_effect, effect); }
  Color effectColor() const { return _effectColor; }
  void SetEffectColor(Color color) { Change(_effectColor, color); }
  /// To the right and downwards, in UI units.
  Vector2 effectDistance() const { return _effectDistance; }
  void SetEffectDistance(Vector2 distance) { Change(_effectDistance, distance); }

  /// What is shown: without codes, cut short where it must be, with a line break wherever a line ends.
  std::string processedText() const;
  /// The size that the text takes.
  Vector2 printedSize() const;
  /// The font size after shrinking.
  int finalFontSize() const;
  int lineCount() const;
  /// The width of a text on one line, in this label's font, size and spacing.
  float MeasureWidth(std::string_view text) const;
  void MakePixelPerfect() override;

  /// The id of the link under the point; nothing when there is none.
  std::optional<std::string> GetUrlAtPosition(Vector3 worldPoint) const;
  /// The gap between characters that is nearest to a point in its own space, as a byte offset into `text`.
  size_t CaretOffsetAt(Vector2 localPoint) const;
  /// Where a caret before that byte of `text` stands, in its own space: one line high and without width.
  Rect CaretRect(size_t offset) const;

 protected:
  UIPaint OnFill(UIGeometry& geometry) override;
  bool IsFillStale() const override;
  void OnResize() override { Unsettle(); }
  void OnSettle() override;
  std::array<bool, 2> followsContent() const override;

 private:
  /// Assigns a member that the layout depends on.
  template <class T>
  void Relayout(T& member, std::type_identity_t<T> value) {
    if (member == value) return;
    member = std::move(value);
    Unsettle();
  }
  const TextLayout& layout() const;
  /// The text with the label's font style added to that of its codes.
  StyledText Styled(std::string_view text) const;
  /// The top left of a line, in its own space.
  Vector2 LineOrigin(size_t line) const;
  /// Screen pixels in one unit.
  float PixelDensity() const;
  void FillLine(UIGeometry& geometry, size_t line) const;
  void ApplyEffect(UIGeometry& geometry) const;

  std::string _text;
  Ref<UIFont> _font;
  int _fontSize = 20;
  FontStyle _fontStyle = FontStyle::Normal;
  bool _supportEncoding = true;
  Overflow _overflow = Overflow::ShrinkContent;
  bool _ellipsis = false;
  int _maxLineCount = 0;
  Alignment _alignment = Alignment::Automatic;
  Vector2 _spacing;
  Effect _effect = Effect::None;
  Color _effectColor = kBlack;
  Vector2 _effectDistance{1, 1};

  std::unique_ptr<TextLayout> _layout;
  uint64_t _glyphVersion = 0;
};

}  // namespace motte
