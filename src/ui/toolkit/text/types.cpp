/*
 * Describes the label, the font and the text codes to the type registry, tying C++ members to the
 * names they are described by. The label's enums come first, then the three classes. The names are
 * string literals, so renaming a member in C++ leaves its described name as it was.
 */
#include "host/assets/AssetKind.h"
#include "host/core/Describe.h"
#include "host/text/Font.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/text/UIText.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte {
namespace {

// Brings in the enumerators of four enums unqualified, so no two of these enums may share an
// enumerator name: a second `None`, say, would conflict and not compile.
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
  // The settings have a getter, a setter and `kScriptStored`. The four from `processedText` to
  // `lineCount` name a getter alone, so they are results to read, with nothing to write them
  // through.
  types.Class<UILabel, UIWidget>("UILabel")
      .Property("text", &UILabel::text, &UILabel::SetText, kScriptStored)
      .Property("font", &UILabel::font, &UILabel::SetFont, kScriptStored)
      .Property("fontSize", &UILabel::fontSize, &UILabel::SetFontSize, kScriptStored)
      .Property("fontStyle", &UILabel::fontStyle, &UILabel::SetFontStyle, kScriptStored)
      .Property("supportEncoding", &UILabel::supportEncoding, &UILabel::SetSupportEncoding, kScriptStored)
      .Property("overflowMethod", &UILabel::overflowMethod, &UILabel::SetOverflowMethod, kScriptStored)
      .Property("overflowEllipsis", &UILabel::overflowEllipsis, &UILabel::SetOverflowEllipsis, kScriptStored)
      .Property("maxLineCount", &UILabel::maxLineCount, &UILabel::SetMaxLineCount, kScriptStored)
      .Property("alignment", &UILabel::alignment, &UILabel::SetAlignment, kScriptStored)
      .Property("spacingX", &UILabel::spacingX, &UILabel::SetSpacingX, kScriptStored)
      .Property("spacingY", &UILabel::spacingY, &UILabel::SetSpacingY, kScriptStored)
      .Property("effectStyle", &UILabel::effectStyle, &UILabel::SetEffectStyle, kScriptStored)
      .Property("effectColor", &UILabel::effectColor, &UILabel::SetEffectColor, kScriptStored)
      .Property("effectDistance", &UILabel::effectDistance, &UILabel::SetEffectDistance, kScriptStored)
      .Property("processedText", &UILabel::processedText)
      .Property("printedSize", &UILabel::printedSize)
      .Property("finalFontSize", &UILabel::finalFontSize)
      .Property("lineCount", &UILabel::lineCount)
      .Method("MeasureWidth", &UILabel::MeasureWidth)
      .Method("GetUrlAtPosition", &UILabel::GetUrlAtPosition);

  // These are described as fields, straight from pointers to data members, so unlike with the
  // label's properties no setter is named that could react to a change.
  types.Class<UIFont, Asset>("UIFont")
      .Constructor<>()
      .Field("typeface", &UIFont::typeface, kScriptStored)
      .Field("atlas", &UIFont::atlas, kScriptStored)
      .Field("spritePrefix", &UIFont::spritePrefix, kScriptStored)
      .Field("defaultSize", &UIFont::defaultSize, kScriptStored);
  // The extension is tied to the class by `typeid`, not by its described name.
  AssetKind::AddDescribed(".font", typeid(UIFont));

  // Static functions only. `Parse` and `HasCodes` have no entry here, and a new function of
  // `UIText` needs a line of its own to be described.
  types.Class<UIText>("UIText")
      .StaticMethod("StripCodes", &UIText::StripCodes)
      .StaticMethod("EncodeColor", &UIText::EncodeColor)
      .StaticMethod("ParseColor", &UIText::ParseColor);
}

}  // namespace motte
