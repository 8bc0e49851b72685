#include "ui/richtext/RichLabel.h"

#include <fmt/format.h>

#include <climits>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/RaisedFlag.h"
#include "host/core/Text.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"
#include "ui/richtext/RichLineBreaker.h"
#include "ui/richtext/RichLinkTextVO.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {
namespace {

constexpr int kOutline = 1, kShadow = 2;
/// A label's link code ends at the first "]", so within an id this control character stands for one.
constexpr std::string_view kBracketStandIn = "\x1D";

int Saturated(int64_t length) { return static_cast<int>(std::clamp<int64_t>(length, INT_MIN, INT_MAX)); }

void Move(const RichPieceObject& piece, int x, int64_t down) {
  piece.object->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(-down), 0});
}

}  // namespace

void RichLabel::OnCreate() {
  UIWidget::OnCreate();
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

int RichLabel::GetLineNum() const { return _lineMap ? static_cast<int>(_lineMap->rows.size()) : 0; }

void RichLabel::SetText(const std::optional<std::string>& value, Value addInfo) {
  if (!value) Log::Warning("RichLabel.SetText(string value) value 不能为null 引发异常");
  if (_isSettingText) throw Error("A RichLabel's text cannot be set while it is being laid out");
  const RaisedFlag busy(_isSettingText);

  _addInfo = std::move(addInfo);
  _text = Text::FromBytes(value.value_or(""));
  _lineMap = LayOut(_text);
  _iconList.ReturnAll();
  _labelList.ReturnAll();
  PlaceLines();
}

Ref<RichLineMap> RichLabel::LayOut(const std::string& value) const {
  RichLabelManager& manager = RichLabelManager::intance();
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
  manager.AddStringToCache(value, lines, options.width, options.fontSize, uiFont, options.iconHeight);
  return lines;
}

void RichLabel::PlaceLines() {
  _curWidth = _curHeight = _lastLineWidth = 0;
  int shown = 0;
  int64_t top = 0;
  for (const auto& [row, line] : _lineMap->rows) {
    if (maxLine != -1 && shown >= maxLine) return;
    const int64_t bottom = top + HeightOf(line);
    int right = 0;
    for (const auto& piece : line.list) {
      right = Saturated(std::visit([&](const auto& each) { return Place(each, top, bottom); }, piece));
      _curWidth = std::max(_curWidth, right);
    }
    _curHeight = Saturated(bottom);
    if (++shown == GetLineNum()) _lastLineWidth = right;
    top = bottom + gap;
  }
}

int64_t RichLabel::HeightOf(const RichLineVO& line) const {
  int height = fontSize;
  for (const auto& piece : line.list) {
    if (const auto* emoji = std::get_if<RichEDataVO>(&piece)) height = std::max({height, emoji->height, iconHeight});
  }
  return height;
}

int64_t RichLabel::Place(const RichStringVO& piece, int64_t top, int64_t bottom) {
  std::string shown = DisplayText(piece);
  const LabelObject label = _labelList.Take([this] { return MakeLabel(); });
  label.uiLabel->SetFont(uiFont);
  label.uiLabel->SetFontSize(fontSize);
  label.uiLabel->SetDimensions(piece.width, piece.height);
  label.uiLabel->SetDepth(labelWidget);
  label.uiLabel->SetText(std::move(shown));
  Move(label, piece.startX, iconHeight > 0 ? top : bottom - fontSize);
  if (piece.otherInfo.As<RichLinkTextVO>() && !_addInfo.isNone()) {
    label.SetClickBox(piece.width, piece.height);
    UIEventListener::Get(*label.object).onClick = {this, &RichLabel::LabelClickHandler};
  }
  return int64_t{piece.startX} + piece.width;
}

int64_t RichLabel::Place(const RichEDataVO& emoji, int64_t /*top*/, int64_t bottom) {
  const SpriteObject icon = _iconList.Take([this] {
    SpriteObject made(transform());
    made.uiSprite->SetDepth(iconWidget);
    return made;
  });
  icon.uiSprite->SetAtlas(uiAtlas);
  icon.uiSprite->SetSpriteName(emoji.spriteName);
  icon.uiSprite->SetDimensions(iconHeight > 0 ? iconHeight : emoji.width, iconHeight > 0 ? iconHeight : emoji.height);
  Move(icon, emoji.startX, bottom - std::max(emoji.height, iconHeight));
  // Its right edge is where the pen went on: the emoji's own width, or the width of every emoji.
  return int64_t{emoji.startX} + (iconHeight > 0 ? iconHeight : emoji.width);
}

LabelObject RichLabel::MakeLabel() const {
  LabelObject made(transform());
  if (mEffectStyle == kOutline || mEffectStyle == kShadow) {
    made.uiLabel->SetEffectStyle(mEffectStyle == kOutline ? UILabel::Effect::Outline8 : UILabel::Effect::Shadow);
    made.uiLabel->SetEffectColor(mEffectColor);
    made.uiLabel->SetSpacingX(mFloatSpacingX);
    made.uiLabel->SetSpacingY(mFloatSpacingY);
  }
  return made;
}

std::string RichLabel::DisplayText(const RichStringVO& piece) const {
  const RichLabelManager& manager = RichLabelManager::intance();
  const std::string& tag = piece.otherInfo->color;
  const std::string color = tag.empty() ? manager.ColorToColorString(textColor) : manager.GetColorById(tag);
  const Ref<RichLinkTextVO> link = piece.otherInfo.As<RichLinkTextVO>();
  if (!link) return fmt::format("[{}]{}[-]", color, piece.str);

  const std::string shown =
      fmt::format("[{}][url={}]{}[/url][-]", color, Text::Replace(link->linkId, "]", kBracketStandIn), piece.str);
  return _addInfo.isNone() ? shown : fmt::format("[u]{}[/u]", shown);
}

void RichLabel::LabelClickHandler(Handle<SceneObject> clicked) {
  const Handle<UILabel> label = clicked->GetComponent<UILabel>();
  const std::optional<std::string> url = label ? label->GetUrlAtPosition(UICamera::lastWorldPosition()) : std::nullopt;
  if (!url) return;

  const std::string id = Text::Replace(*url, kBracketStandIn, "]");
  LogManager::instance().LogNormal(id);
  try {
    const Ref<JSONNode> link = JSON::Parse(id);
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
