#include "host/assets/AssetKind.h"
#include "host/core/Describe.h"
#include "host/text/Font.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/text/UIText.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte {
namespace {

constexpr unsigned kBoth = kScript | kStored;

void DescribeLabelChoices(Types& types) {
  using enum UILabel::Overflow;
  using enum UILabel::Effect;
  using enum UILabel::Alignment;
  using enum UILabel::FontStyle;
  types.Enum<UILabel::Overflow>("UILabel.Overflow", {{"ShrinkContent", ShrinkContent},
                                                     {"ClampContent", ClampContent},
                                                     {"ResizeFreely", ResizeFreely},
                                                     {"ResizeHeight", ResizeHeight}});
  types.Enum<UILabel::Effect>("UILabel.Effect",
                              {{"None", None}, {"Shadow", Shadow}, {"Outline", Outline}, {"Outline8", Outline8}});
  types.Enum<UILabel::Alignment>("UILabel.Alignment",
                                 {{"Automatic", Automatic}, {"Left", Left}, {"Center", Center}, {"Right", Right}});
  types.Enum<UILabel::FontStyle>(
      "UILabel.FontStyle", {{"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}});
}

}  // namespace

void DescribeUiToolkitText(Types& types) {
  DescribeLabelChoices(types);
  types.Class<UILabel, UIWidget>("UILabel")
      .Property("text", &UILabel::text, &UILabel::SetText, kBoth)
      .Property("font", &UILabel::font, &UILabel::SetFont, kBoth)
      .Property("fontSize", &UILabel::fontSize, &UILabel::SetFontSize, kBoth)
      .Property("fontStyle", &UILabel::fontStyle, &UILabel::SetFontStyle, kBoth)
      .Property("supportEncoding", &UILabel::supportEncoding, &UILabel::SetSupportEncoding, kBoth)
      .Property("overflowMethod", &UILabel::overflowMethod, &UILabel::SetOverflowMethod, kBoth)
      .Property("overflowEllipsis", &UILabel::overflowEllipsis, &UILabel::SetOverflowEllipsis, kBoth)
      .Property("maxLineCount", &UILabel::maxLineCount, &UILabel::SetMaxLineCount, kBoth)
      .Property("alignment", &UILabel::alignment, &UILabel::SetAlignment, kBoth)
      .Property("spacingX", &UILabel::spacingX, &UILabel::SetSpacingX, kBoth)
      .Property("spacingY", &UILabel::spacingY, &UILabel::SetSpacingY, kBoth)
      .Property("effectStyle", &UILabel::effectStyle, &UILabel::SetEffectStyle, kBoth)
      .Property("effectColor", &UILabel::effectColor, &UILabel::SetEffectColor, kBoth)
      .Property("effectDistance", &UILabel::effectDistance, &UILabel::SetEffectDistance, kBoth)
      .Property("processedText", &UILabel::processedText)
      .Property("printedSize", &UILabel::printedSize)
      .Property("finalFontSize", &UILabel::finalFontSize)
      .Property("lineCount", &UILabel::lineCount)
      .Method("MeasureWidth", &UILabel::MeasureWidth)
      .Method("GetUrlAtPosition", &UILabel::GetUrlAtPosition);

  types.Class<UIFont, Asset>("UIFont")
      .Constructor<>()
      .Field("typeface", &UIFont::typeface, kBoth)
      .Field("atlas", &UIFont::atlas, kBoth)
      .Field("spritePrefix", &UIFont::spritePrefix, kBoth)
      .Field("defaultSize", &UIFont::defaultSize, kBoth);
  AssetKind::AddDescribed(".font", typeid(UIFont));

  types.Class<UIText>("UIText")
      .StaticMethod("StripCodes", &UIText::StripCodes)
      .StaticMethod("EncodeColor", &UIText::EncodeColor)
      .StaticMethod("ParseColor", &UIText::ParseColor);
}

}  // namespace motte
