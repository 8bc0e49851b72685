/*
 * Turns marked-up text into positioned child labels and sprites, and turns clicks on links into
 * handler calls. SetText gets a line map from LayOut, either cached or freshly broken, returns the
 * old pieces to their pools and lets PlaceLines take them again. PlaceLines walks the lines
 * downwards, draws runs of plain lines as one label where StackEnd and PlaceStack allow it, and
 * measures the result. Positions are computed in 64 bits and clamped when they become sizes.
 */
#include "ui/richtext/RichLabel.h"

#include <fmt/format.h>

#include <climits>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/RaisedFlag.h"
#include "host/core/Text.h"
#include "host/text/TextLayout.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"
#include "ui/richtext/RichLineBreaker.h"
#include "ui/richtext/RichLinkTextVO.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/text/UIText.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {
namespace {

constexpr int kOutline = 1, kShadow = 2;
/// A label's link code ends at the first "]", so within an id this control character stands for one.
constexpr std::string_view kBracketStandIn = "\x1D";

int Saturated(int64_t length) { return static_cast<int>(std::clamp<int64_t>(length, INT_MIN, INT_MAX)); }

// Distances here grow downwards while local y grows upwards, so 24 down becomes y = -24.
void Move(const RichPieceObject& piece, int x, int64_t down) {
  piece.object->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(-down), 0});
}

bool EndsInSpace(std::string_view text) {
  if (text.empty()) return false;
  // Steps back over UTF-8 continuation bytes to the start of the last character: in a letter
  // followed by a three-byte character, from index 3 to index 1.
  size_t last = text.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
  return TextLayout::IsSpace(Text::NextCodePoint(text, last));
}

}  // namespace

void RichLabel::OnCreate() {
  UIWidget::OnCreate();
  // A positive width set before creation is kept.
  if (curWidth <= 0) curWidth = kDefaultWidth;
  SetPivot(Pivot::TopLeft);
}

void RichLabel::OnDestroy() {
  UIWidget::OnDestroy();
  _addInfo = {};
}

void RichLabel::SetWidth(int value) {
  constexpr int kFallbackWidth = 20;
  curWidth = value > 0 ? value : kFallbackWidth;
}

int RichLabel::GetLineNum() const { return _lineMap ? static_cast<int>(_lineMap->lines.size()) : 0; }

void RichLabel::SetText(const std::optional<std::string>& value, Value addInfo) {
  if (!value) Log::Warning("RichLabel.SetText(string value) value 不能为null 引发异常");
  // Thrown before anything is changed, so the text being laid out is not disturbed.
  if (_isSettingText) throw Error("A RichLabel's text cannot be set while it is being laid out");
  const RaisedFlag busy(_isSettingText);

  _addInfo = std::move(addInfo);
  // A null text is only warned about above and then shown as an empty one.
  _text = Text::FromBytes(value.value_or(""));
  // Laid out before the old pieces are returned, so a failure in here leaves them in place.
  _lineMap = LayOut(_text);
  _iconList.ReturnAll();
  _labelList.ReturnAll();
  PlaceLines();
}

Ref<RichLineMap> RichLabel::LayOut(const std::string& value) const {
  RichLabelManager& manager = RichLabelManager::intance();
  // The key holds what decides the line breaks. Gap, maxLine and colours are missing from it
  // because they are applied while placing, so changing them needs no new layout. A cached map can
  // serve several labels and must not be modified.
  if (auto cached = manager.GetStringMapFromCache(value, curWidth, fontSize, uiFont, iconHeight)) return cached;

  const std::string markup =
      manager.TransString(manager.FormatWidgetCode(RichLabelManager::sharpReg.Replace(value, "#")));
  const RichLineBreaker::Options options{
      .width = curWidth,
      .fontSize = fontSize,
      .iconHeight = iconHeight,
      .measure = [&](std::string_view text) { return manager.GetTextWidth(text, fontSize, uiFont); },
      .findEmoji = [&](std::string_view marker) { return manager.FindEmoji(marker); }};
  Ref<RichLineMap> lines = RichLineBreaker::Break(markup, options);
  // Filed under the text as it was passed in, not under the markup, so that the look-up above
  // succeeds before any substitution is done.
  manager.AddStringToCache(value, lines, options.width, options.fontSize, uiFont, options.iconHeight);
  return lines;
}

void RichLabel::PlaceLines() {
  _curWidth = _curHeight = _lastLineWidth = 0;
  const size_t count = _lineMap->lines.size();
  // -1 shows all lines and any other negative number none; 3 shows three of five lines, but all of
  // two.
  const size_t shown = maxLine == -1 ? count : std::min<size_t>(std::max(maxLine, 0), count);
  int64_t top = 0;
  for (size_t line = 0; line < shown;) {
    const size_t end = StackEnd(line, shown);
    // When PlaceStack declines, the loop below places the same lines piece by piece. It measures
    // them in both cases, so the size does not depend on how they are drawn.
    const bool isStacked = end - line > 1 && PlaceStack(line, end, top);
    for (; line < end; ++line) {
      const std::span<const RichPiece> pieces = _lineMap->PiecesOf(_lineMap->lines[line]);
      const int64_t bottom = top + HeightOf(pieces);
      int right = 0;
      for (const RichPiece& piece : pieces) {
        if (!isStacked) std::visit([&](const auto& each) { Place(each, top, bottom); }, piece);
        right = Saturated(RightOf(piece));
        _curWidth = std::max(_curWidth, right);
      }
      _curHeight = Saturated(bottom);
      if (line + 1 == count) _lastLineWidth = right;
      // The gap is added after the height is taken, so none follows the last line: three lines of
      // 20 with a gap of 4 end at 20, 44 and 68, and the height is 68.
      top = bottom + gap;
    }
  }
}

size_t RichLabel::StackEnd(size_t first, size_t shown) const {
  // The text of a line alone on it, from the left edge, in a label's own lines.
  const auto loneText = [&](size_t line) -> const RichStringVO* {
    const std::span<const RichPiece> pieces = _lineMap->PiecesOf(_lineMap->lines[line]);
    const auto* text = pieces.size() == 1 ? std::get_if<RichStringVO>(&pieces[0]) : nullptr;
    // A piece with a line break of its own is refused, because it would add a line to the shared
    // label and push the following ones down.
    return text && text->startX == 0 && !Text::Contains(text->str(), "\n") ? text : nullptr;
  };
  const RichStringVO* head = loneText(first);
  // A label's lines are a font size and a spacing apart, and it keeps its size within its limits.
  if (!head || fontSize < 1 || fontSize > UILabel::kMaxFontSize || gap < 0) return first + 1;

  // Beyond this a label's lines, which it places in floating point, would stray from whole units.
  constexpr int64_t kMostHeight = int64_t{1} << 24;
  const int64_t pitch = int64_t{fontSize} + gap;
  const bool isUnderlined = IsClickable(*head->otherInfo);
  size_t end = first + 1;
  for (const RichStringVO* last = head; end < shown; ++end) {
    const RichStringVO* next = loneText(end);
    // The lines must come from the very same stretch object, since one label has one colour and
    // one link. With a pitch of 24 the height limit allows 699050 lines.
    if (!next || next->otherInfo != head->otherInfo || static_cast<int64_t>(end - first + 1) * pitch > kMostHeight) {
      break;
    }
    // A label's line that ends in a space is measured without it when another follows, so its underline would end
    // sooner.
    if (isUnderlined && EndsInSpace(last->str())) break;
    last = next;
  }
  return end;
}

bool RichLabel::PlaceStack(size_t first, size_t end, int64_t top) {
  std::string joined;
  int width = 0;
  for (size_t line = first; line < end; ++line) {
    const auto& text = std::get<RichStringVO>(_lineMap->PiecesOf(_lineMap->lines[line])[0]);
    if (line > first) joined += '\n';
    joined += text.str();
    width = std::max(width, text.width);
  }
  // Codes in separate labels would end with their line.
  if (UIText::HasCodes(joined)) return false;

  const auto count = static_cast<int64_t>(end - first);
  const RichColorTextVO& stretch = *std::get<RichStringVO>(_lineMap->PiecesOf(_lineMap->lines[first])[0]).otherInfo;
  // The label is as wide as its widest line. Three lines of 20 with a gap of 4 make it 3 * 20 + 2
  // * 4 = 68 high, just as if they were placed one by one.
  const LabelObject label = ShowText(stretch, joined, 0, top, width, Saturated(count * fontSize + (count - 1) * gap));
  // Has to follow ShowText, which sets the label's own spacing.
  label.uiLabel->SetSpacingY(static_cast<float>(gap));
  return true;
}

int64_t RichLabel::HeightOf(std::span<const RichPiece> pieces) const {
  int height = fontSize;
  for (const RichPiece& piece : pieces) {
    if (const auto* emoji = std::get_if<Ref<RichEDataVO>>(&piece)) {
      height = std::max({height, (*emoji)->height, iconHeight});
    }
  }
  return height;
}

void RichLabel::Place(const RichStringVO& piece, int64_t top, int64_t bottom) {
  // Without a fixed icon height the text stands on the line's bottom: in a line from 0 to 32 with
  // a font size of 20 it starts at 12.
  ShowText(*piece.otherInfo, piece.str(), piece.startX, iconHeight > 0 ? top : bottom - fontSize, piece.width,
           piece.height);
}

void RichLabel::Place(const Ref<RichEDataVO>& icon, int64_t /*top*/, int64_t bottom) {
  const RichEDataVO& emoji = *icon;
  const SpriteObject sprite = _iconList.Take([this] {
    SpriteObject made(transform());
    made.uiSprite->SetDepth(iconWidget);
    return made;
  });
  sprite.uiSprite->SetAtlas(uiAtlas);
  sprite.uiSprite->SetSpriteName(emoji.spriteName);
  sprite.uiSprite->SetDimensions(iconHeight > 0 ? iconHeight : emoji.width, iconHeight > 0 ? iconHeight : emoji.height);
  Move(sprite, emoji.startX, bottom - std::max(emoji.height, iconHeight));
}

int64_t RichLabel::RightOf(const RichPiece& piece) const {
  if (const auto* text = std::get_if<RichStringVO>(&piece)) return int64_t{text->startX} + text->width;
  // The emoji's right edge is where the pen went on: its own width, or the width of every emoji.
  const RichEDataVO& emoji = *std::get<Ref<RichEDataVO>>(piece);
  // Added in 64 bits, because the start and the width together may exceed an int; the caller
  // clamps the sum.
  return int64_t{emoji.startX} + (iconHeight > 0 ? iconHeight : emoji.width);
}

LabelObject RichLabel::ShowText(const RichColorTextVO& stretch, std::string_view text, int x, int64_t down, int width,
                                int height) {
  const LabelObject label = _labelList.Take([this] { return MakeLabel(); });
  label.uiLabel->SetFont(uiFont);
  label.uiLabel->SetFontSize(fontSize);
  // A pooled label may last have drawn a stack and still have the gap as its spacing, so its own
  // is restored.
  label.uiLabel->SetSpacingY(label.spacingY);
  label.uiLabel->SetDimensions(width, height);
  label.uiLabel->SetDepth(labelWidget);
  label.uiLabel->SetText(DisplayText(stretch, text));
  Move(label, x, down);
  if (IsClickable(stretch)) {
    label.SetClickBox(width, height);
    UIEventListener::Get(*label.object).onClick = {this, &RichLabel::LabelClickHandler};
  }
  return label;
}

LabelObject RichLabel::MakeLabel() const {
  LabelObject made(transform());
  if (mEffectStyle == kOutline || mEffectStyle == kShadow) {
    made.uiLabel->SetEffectStyle(mEffectStyle == kOutline ? UILabel::Effect::Outline8 : UILabel::Effect::Shadow);
    made.uiLabel->SetEffectColor(mEffectColor);
    made.uiLabel->SetSpacingX(mFloatSpacingX);
    // Also remembered in the LabelObject, because PlaceStack overwrites the spacing of the label
    // itself.
    made.uiLabel->SetSpacingY(made.spacingY = mFloatSpacingY);
  }
  return made;
}

std::string RichLabel::DisplayText(const RichColorTextVO& stretch, std::string_view text) const {
  const RichLabelManager& manager = RichLabelManager::intance();
  const std::string& tag = stretch.color;
  // Colours are resolved for each display and not stored in the line map, so labels with different
  // text colours can share a cached map.
  const std::string color = tag.empty() ? manager.ColorToColorString(textColor) : manager.GetColorById(tag);
  const auto* link = dynamic_cast<const RichLinkTextVO*>(&stretch);
  if (!link) return fmt::format("[{}]{}[-]", color, text);

  const std::string shown =
      fmt::format("[{}][url={}]{}[/url][-]", color, Text::Replace(link->linkId, "]", kBracketStandIn), text);
  return _addInfo.isNone() ? shown : fmt::format("[u]{}[/u]", shown);
}

bool RichLabel::IsClickable(const RichColorTextVO& stretch) const {
  // Also decides in StackEnd whether underlines matter, so it has to agree with the condition for
  // underlining in DisplayText.
  return dynamic_cast<const RichLinkTextVO*>(&stretch) && !_addInfo.isNone();
}

void RichLabel::LabelClickHandler(Handle<SceneObject> clicked) {
  const Handle<UILabel> label = clicked->GetComponent<UILabel>();
  // A click box covers the whole label, so a click can miss the link's text; without a url at that
  // point it is ignored.
  const std::optional<std::string> url = label ? label->GetUrlAtPosition(UICamera::lastWorldPosition()) : std::nullopt;
  if (!url) return;

  const std::string id = Text::Replace(*url, kBracketStandIn, "]");
  LogManager::instance().LogNormal(id);
  // An Error from parsing or from the handler ends as a logged warning and does not reach the
  // event system.
  try {
    const Ref<JSONNode> link = JSON::Parse(id);
    // An empty parse result is turned into an Error so that it is logged in the same way as
    // malformed JSON.
    if (!link) throw Error("The link's id is not JSON");
    // A copy of the information, because the handler may set another text.
    RichLabelManager::intance().SendLinkKeyHandler(JSONNode::TextOf(link->Get("key")).value_or(""),
                                                   JSONNode::TextOf(link->Get("params")), clicked, Value(_addInfo));
  } catch (const Error& failure) {
    LogManager::instance().LogWarning(
        fmt::format("Richlabel.LabelClickHandler:{},string:{}", MessageAndTrace(failure), id));
  }
}

}  // namespace motte
