/*
 * Describes the rich text classes to the script layer. DescribeUiRichtext first describes the line
 * map and the label manager, then the label itself, binding each script name to a member pointer
 * or a small lambda. The names in quotes are what scripts use, so changing one breaks the scripts
 * that use it, while a C++ member can be renamed freely if its string stays.
 */
#include "host/core/Describe.h"
#include "ui/richtext/RichLabel.h"
#include "ui/richtext/RichLineMap.h"
#include "ui/toolkit/text/UIFont.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte {
namespace {

using Manager = RichLabelManager;

/// Scripts read and write a pattern as its expression.
template <Pattern& kPattern>
void DescribePattern(ClassBuilder<Manager>& manager, std::string_view name) {
  // The pattern is a template argument, so the lambdas capture nothing and each instantiation is
  // tied to one static. A write compiles a new Pattern and assigns it over that shared static, so
  // it changes the pattern for every user of the manager, not for one label.
  manager.StaticProperty(
      name, [] { return kPattern.expression(); }, [](std::string_view expression) { kPattern = Pattern(expression); });
}

void DescribeManager(Types& types) {
  // Count has a getter only. The cast turns the container's unsigned size into an int.
  types.Class<RichLineMap>("GameFrameWork.RichLineMap").Unlisted().Property("Count", [](const RichLineMap& lines) {
    return static_cast<int>(lines.lines.size());
  });

  // The builder is kept in a variable because DescribePattern takes it by reference. A member
  // pointer doesn't carry C++ default arguments, so they are restated with Defaults right after
  // the method they belong to; keep the two together when moving entries, and keep the values in
  // step with the declarations.
  auto manager = types.Class<Manager>("GameFrameWork.RichLabelManager");
  manager.Constructor<>()
      .StaticProperty("intance", &Manager::intance)
      .Method("RegisterTransKeyValues", &Manager::RegisterTransKeyValues)
      .Method("TransString", &Manager::TransString)
      .Defaults(nullptr)
      .Method("RegisterLinkKeyHandler", &Manager::RegisterLinkKeyHandler)
      .Method("SendLinkKeyHandler", &Manager::SendLinkKeyHandler)
      .Method("GetColorById", &Manager::GetColorById)
      .Method("ColorToColorString", &Manager::ColorToColorString)
      .Method("ForMatColor", &Manager::ForMatColor)
      .Method("FormatWidgetCode", &Manager::FormatWidgetCode)
      .Method("FormatColorCode", &Manager::FormatColorCode)
      .Method("GetStringMapFromCache", &Manager::GetStringMapFromCache)
      .Defaults(Manager::kDefaultFontSize, nullptr, 0)
      .Method("AddStringToCache", &Manager::AddStringToCache)
      .Defaults(Manager::kDefaultFontSize, nullptr, 0)
      .Method("GetTextWidth", &Manager::GetTextWidth)
      .Defaults(nullptr)
      .Method("ClearAllCache", &Manager::ClearAllCache)
      .Method("ClearAll", &Manager::ClearAll)
      .Field("labelObj", &Manager::labelObj);
  DescribePattern<Manager::colorReg>(manager, "colorReg");
  DescribePattern<Manager::colorEndReg>(manager, "colorEndReg");
  DescribePattern<Manager::linkReg>(manager, "linkReg");
  DescribePattern<Manager::linkStarReg>(manager, "linkStarReg");
  DescribePattern<Manager::linkEndReg>(manager, "linkEndReg");
  DescribePattern<Manager::emojReg>(manager, "emojReg");
  DescribePattern<Manager::brReg>(manager, "brReg");
  DescribePattern<Manager::nReg>(manager, "nReg");
  DescribePattern<Manager::sharpReg>(manager, "sharpReg");
  DescribePattern<Manager::widgetCodeReg>(manager, "widgetCodeReg");
}

}  // namespace

void DescribeUiRichtext(Types& types) {
  DescribeManager(types);
  // SetText and SetTextWithParam are two script names for the same function, so a change to it
  // affects both. Assigning the text property also goes through SetText, with the value alone.
  types.Class<RichLabel, UIWidget>("GameFrameWork.RichLabel")
      .Property("text", &RichLabel::text,
                [](RichLabel& self, const std::optional<std::string>& value) { self.SetText(value); })
      .Method("SetText", &RichLabel::SetText)
      .Defaults(nullptr)
      .Method("SetTextWithParam", &RichLabel::SetText)
      .Defaults(nullptr)
      .Method("SetWidth", &RichLabel::SetWidth)
      .Method("GetHeight", &RichLabel::GetHeight)
      .Method("GetWidth", &RichLabel::GetWidth)
      .Method("GetLineNum", &RichLabel::GetLineNum)
      .Method("GetOverLastLineWidth", &RichLabel::GetOverLastLineWidth)
      .Property("fontHeight", &RichLabel::fontHeight)
      .Property("lastLineWidth", &RichLabel::lastLineWidth)
      .Field("fontSize", &RichLabel::fontSize, kScriptStored)
      .Field("gap", &RichLabel::gap, kScriptStored)
      .Field("maxLine", &RichLabel::maxLine, kScriptStored)
      .Field("curWidth", &RichLabel::curWidth, kScriptStored)
      .Field("labelWidget", &RichLabel::labelWidget, kScriptStored)
      .Field("iconWidget", &RichLabel::iconWidget, kScriptStored)
      .Field("textColor", &RichLabel::textColor, kScriptStored)
      .Field("mEffectStyle", &RichLabel::mEffectStyle, kScriptStored)
      .Field("mEffectColor", &RichLabel::mEffectColor, kScriptStored)
      .Field("mFloatSpacingX", &RichLabel::mFloatSpacingX, kScriptStored)
      .Field("mFloatSpacingY", &RichLabel::mFloatSpacingY, kScriptStored)
      .Field("uiFont", &RichLabel::uiFont, kScriptStored)
      .Field("uiAtlas", &RichLabel::uiAtlas, kScriptStored)
      .Field("iconHeight", &RichLabel::iconHeight, kScriptStored);
}

}  // namespace motte
