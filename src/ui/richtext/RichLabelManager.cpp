/*
 * Serves rich labels with what lies outside a single label: it looks colours and emoji up in the
 * base data through the script runtime, rewrites markup in strings, measures text with one hidden
 * label, and stores finished layouts. Script callbacks can die while they are registered, so the
 * replacements are purged before each use, while a dead link handler stays until its key is
 * registered again. Layouts are stored under the text and its measurements, and cleaned strings
 * under the input alone, in a static map. Both stores keep their entries until one of the clearing
 * methods runs.
 */
#include "ui/richtext/RichLabelManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "lib/logging/LogManager.h"
#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaRuntime.h"
#include "resources/basedata/TextOfField.h"
#include "ui/extended/ExtendLabel.h"
#include "ui/richtext/RichLineMap.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/text/UIText.h"
#include "ui/toolkit/widgets/UITree.h"
#include "ui/windows/LayerManager.h"

namespace motte {
namespace {

constexpr int kMostPasses = 31;
constexpr size_t kMostTags = 21;
constexpr size_t kMostLayouts = 201;
/// A replacement that holds its key twice doubles the text in every pass.
constexpr size_t kMostReplacedBytes = 16 << 20;

// Takes `characters` as a set and not as a substring: "[#C7]" without "[]" gives "#C7".
std::string Without(std::string_view text, std::string_view characters) {
  std::string rest(text);
  std::erase_if(rest, [&](char each) { return characters.find(each) != std::string_view::npos; });
  return rest;
}

/// None when there is no such row, and before the scripts have started.
Value FindRow(std::string_view tableName, std::string_view attribute, std::string_view value) {
  const Ref<LuaTable> condition = LuaRuntime::CreatLuaTable();
  if (!condition) return {};
  condition->Set(attribute, value);
  return GameGlobalData::instance().callLuaFun("BaseDataManager", "getSingleBaseDataByAttr", tableName, condition);
}

Handle<SceneObject> MakeMeasuringObject() {
  constexpr Vector3 kOffScreen{5000, 5000, 0};
  const Handle<SceneObject> pool = LayerManager::instance().LAYER_POOL;
  // The search by name runs only when there is no pool; if it finds nothing either, the object is
  // made without a parent.
  const Handle<SceneObject> parent = pool ? pool : SceneObject::Find("UI Root");
  const Handle<SceneObject> object =
      SceneObject::Create("RichLabelManager-GetTextWidth", parent ? &parent->transform() : nullptr);
  object->SetLayer(UITree::uiLayer());
  object->transform().SetLocalPosition(kOffScreen);
  return object;
}

template <class Function>
bool IsDead(const Function& function) {
  // A callback that is not callable does not count as dead, so its key stays registered and
  // `TransString` writes "undefind" for it.
  return function.callable() && !function;
}

}  // namespace

void RichLabelManager::RegisterTransKeyValues(std::string_view key, Replacement function) {
  // Must come before the duplicate test, or a key whose script state has closed could not be
  // registered again.
  DropDeadReplacements();
  if (std::ranges::any_of(_valuesMap, [&](const auto& entry) { return entry.first == key; })) {
    LogManager::instance().LogNormal("RichLabelManager,添加聊天替换语法关键词重复了");
    return;
  }
  _valuesMap.emplace_back(key, std::move(function));
}

void RichLabelManager::DropDeadReplacements() {
  std::erase_if(_valuesMap, [](const auto& entry) { return IsDead(entry.second); });
}

std::string RichLabelManager::TransString(std::string value, const Value& info) {
  DropDeadReplacements();
  // A copy, because a replacement may register others.
  for (const auto& [key, function] : std::vector(_valuesMap)) {
    // An empty key is skipped. The size is tested before each pass while the key is left: with "a"
    // replaced by "aa", a text of one byte holds 2^25 bytes after 25 passes, and the 26th throws.
    for (int pass = 0; pass < kMostPasses && !key.empty() && Text::Contains(value, key); ++pass) {
      if (value.size() > kMostReplacedBytes) throw Error(fmt::format("Replacing '{}' makes the text too long", key));
      // The callback runs once a pass, not once for each occurrence.
      value = Text::Replace(value, key, function.callable() ? function(key, info).ToString() : "undefind");
    }
  }
  return value;
}

void RichLabelManager::RegisterLinkKeyHandler(std::string_view key, LinkHandler handler) {
  // `try_emplace` leaves an existing entry alone, so a later handler is stored only when the one
  // before it is dead.
  const auto [entry, isNew] = _linkMap.try_emplace(std::string(key));
  if (isNew || IsDead(entry->second)) entry->second = std::move(handler);
}

void RichLabelManager::SendLinkKeyHandler(std::string_view key, const std::optional<std::string>& dataObj,
                                          Handle<SceneObject> clicked, const Value& addInfo) const {
  // A key that nobody registered is ignored.
  if (const auto found = _linkMap.find(key); found != _linkMap.end()) found->second(key, dataObj, clicked, addInfo);
}

std::string RichLabelManager::GetColorById(std::string_view id) const {
  // The table is searched by the tag's inside: "[#C7]" is looked up as "#C7".
  const std::string color = TextOfField(FindRow("ChatColor", "colorType", Without(id, "[]")), "color");
  // The result has no "#", because `ForMatColor` sets it directly between brackets.
  return color.empty() ? "FFFFFF" : Without(color, "#");
}

std::string RichLabelManager::ColorToColorString(Color defaultColor) const { return UIText::EncodeColor(defaultColor); }

Ref<RichEDataVO> RichLabelManager::FindEmoji(std::string_view marker) const {
  // The marker's pattern allows blanks around the number, so "[# 12 ]" is looked up as "[#12]".
  // The brackets are part of the value.
  const Value row = FindRow("ChatEmojiSetting", "changeUnicodeDec", Without(marker, " "));
  if (row.isNone()) return nullptr;

  const std::string size = TextOfField(row, "emojiSize");
  // "[25,30]" becomes "25" and "30"; parts after the second are ignored.
  const std::vector<std::string> sides = Text::Split(Without(size, "[]"), ",");
  const auto width = sides.size() > 1 ? NumberText::ParseInt32(sides[0]) : std::nullopt;
  const auto height = sides.size() > 1 ? NumberText::ParseInt32(sides[1]) : std::nullopt;
  if (!width || !height) throw Error(fmt::format("The emojiSize '{}' of {} is not [width,height]", size, marker));

  // The line breaker later writes the index, name and position into this record, so one record
  // cannot serve two markers.
  auto emoji = New<RichEDataVO>();
  emoji->width = *width;
  emoji->height = *height;
  emoji->baseKey = TextOfField(row, "baseKey");
  emoji->spriteName = TextOfField(row, "spriteName");
  return emoji;
}

void RichLabelManager::ForMatColor(SceneObject& labelObject) const {
  const Handle<UILabel> label = labelObject.GetComponent<UILabel>();
  const std::string defaultColor = ColorToColorString(labelObject.GetComponent<ExtendLabel>()->defaultColor);
  const auto codeOf = [this](const Pattern::Match& tag) { return fmt::format("[{}]", GetColorById(tag.groups[0])); };
  std::string text = label->text();
  text = brReg.Replace(colorEndReg.Replace(colorReg.Replace(text, codeOf), "[-]"), "\n");
  // The outer pair gives the default colour to all text outside the tags. With the default 112233
  // and FF0000 for C7, "a[#C7]b[#CEND]c" becomes "[112233]a[FF0000]b[-]c[-]". The result replaces
  // the label's text, so a second call would add another pair.
  label->SetText(fmt::format("[{}]{}[-]", defaultColor, text));
}

std::string RichLabelManager::FormatColorCode(std::string_view value) const {
  if (const auto found = _cacheFormat.find(value); found != _cacheFormat.end()) return found->second;

  // Comes first, so that tags written with the full-width sign are found too: "[ ＃ C7]" becomes
  // "[#C7]". It also changes such signs outside tags.
  std::string text = sharpReg.Replace(value, "#");
  for (const Pattern* kind : {&colorReg, &colorEndReg}) {
    // The search needs a copy, since `text` changes while the matches are walked.
    const std::string searched = text;
    // Removing by content takes all copies of a tag at its first match, and the later matches of
    // it find nothing left.
    for (const Pattern::Match& tag : kind->FindAll(searched, kMostTags)) text = Text::Replace(text, tag.groups[0], "");
  }
  return _cacheFormat[std::string(value)] = std::move(text);
}

Ref<RichLineMap> RichLabelManager::GetStringMapFromCache(std::string text, int textWidth, int fontSize,
                                                         Handle<UIFont> font, int iconHeight) const {
  // All five values must be equal for a hit. The hash covers the text alone, so layouts of one
  // text at several widths collide and are told apart by comparison.
  const auto found = _cacheValueMap.find({std::move(text), textWidth, fontSize, font, iconHeight});
  return found == _cacheValueMap.end() ? nullptr : found->second;
}

void RichLabelManager::AddStringToCache(std::string text, Ref<RichLineMap> lineMap, int textWidth, int fontSize,
                                        Handle<UIFont> font, int iconHeight) {
  // Tested before the key is looked up, so a full cache does not replace an existing layout
  // either. Nothing is evicted; room comes back with `ClearAllCache`.
  if (_cacheValueMap.size() >= kMostLayouts) return;
  _cacheValueMap[{std::move(text), textWidth, fontSize, font, iconHeight}] = std::move(lineMap);
}

int RichLabelManager::GetTextWidth(std::string_view value, int fontSize, Ref<UIFont> font) {
  if (!labelObj) labelObj = MakeMeasuringObject();
  UILabel& label = *labelObj->GetOrAddComponent<UILabel>();
  // The label grows with its text, so its width after `SetText` is that of the text. Font and size
  // are set on every call, because the label still has those of the call before.
  label.SetOverflowMethod(UILabel::Overflow::ResizeFreely);
  label.SetFont(std::move(font));
  label.SetFontSize(fontSize);
  label.SetText(std::string(value));
  return label.width();
}

void RichLabelManager::ClearAllCache() {
  _cacheValueMap.clear();
  _cacheFormat.clear();
}

// The replacements stay registered, and the measuring label is kept.
void RichLabelManager::ClearAll() {
  _linkMap.clear();
  ClearAllCache();
}

}  // namespace motte
