/*
 * Splits, cuts, hashes and rewrites text for the scripts. The two coordinate methods share
 * `FindCoordinates`, which checks a match against the map and turns its byte offset into a UTF-16
 * position. The two emoji methods share `ReplaceEmoji`, which writes the text as escaped units,
 * swaps the emoji there and reads the result back through `FromUnicodeString`; they differ only in
 * the replacement function that they pass.
 */
#include <fmt/format.h>

#include <charconv>

#include "app/script/LuaManager.h"
#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/List.h"
#include "host/core/Pattern.h"
#include "host/core/Text.h"
#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaRuntime.h"

namespace motte {
namespace {

// The pattern must capture x as group 1 and y as group 2.
Ref<LuaTable> FindCoordinates(const Pattern& pattern, std::string_view text, int maxX, int maxY) {
  const std::optional<Pattern::Match> match = pattern.Find(text);
  if (!match) return {};
  const int x = NumberText::ToInt32(match->groups[1]);
  const int y = NumberText::ToInt32(match->groups[2]);
  // Both limits are themselves allowed. Only the first match is judged: when it is off the map, no
  // later one is tried.
  if (x <= 0 || y <= 0 || x > maxX || y > maxY) return {};

  Ref<LuaTable> place = LuaRuntime::CreatLuaTable();
  // `start` counts UTF-8 bytes, so the text before the match is measured again. In "é20:30" the
  // match starts at byte 2, but after one unit, which gives `startIndex` 2.
  place->Set("startIndex", Text::Utf16Length(text.substr(0, match->start)) + 1);
  place->Set("len", Text::Utf16Length(match->groups[0]));
  return place;
}

/// `replacementFor` gets an emoji's second unit, and gives what stands for the emoji. Both are escaped texts.
std::string ReplaceEmoji(std::string_view text, std::string (*replacementFor)(std::string_view lowSurrogate)) {
  constexpr size_t kMostEmoji = 101;
  static const Pattern emoji(R"((\\ud83[c-d])(\\u[d-e][0-9a-zA-Z]{1,3}))");

  std::string escaped;
  for (const char16_t unit : Text::ToUtf16(text)) escaped += fmt::format("\\u{:x}", static_cast<unsigned>(unit));
  std::string replaced = escaped;
  for (const Pattern::Match& match : emoji.FindAll(escaped, kMostEmoji)) {
    replaced = Text::Replace(replaced, match.groups[0], replacementFor(match.groups[2]));
  }
  return LuaManager::FromUnicodeString(replaced);
}

/// Of a list or a Lua sequence; none when it is empty.
Value FirstOf(const Value& rows) {
  // A Lua sequence counts from 1, the list below from 0.
  if (const auto* sequence = rows.As<LuaTable>()) return sequence->Get(1);
  const ListBase& list = FromValue<ListBase>(rows);
  return list.Count() > 0 ? list.Get(0) : Value();
}

std::string ConfiguredReplacement(std::string_view lowSurrogate) {
  const Ref<LuaTable> condition = LuaRuntime::CreatLuaTable();
  condition->Set("unicode", Text::Replace(lowSurrogate, "\\", "/"));
  const Value rows = GameGlobalData::instance().callLuaFun("BaseDataManager", "getBaseDataByAttrToCS",
                                                           "ChatEmojiSetting", condition, false);
  const Value row = FirstOf(rows);
  // Without a row, the emoji is removed.
  if (!row.As<LuaTable>()) return {};
  return Text::Replace(row.As<LuaTable>()->Get("replaceUnicode").ToString(), "/", "\\");
}

}  // namespace

Ref<ArrayList> LuaManager::StringSplit(std::string_view text, std::string_view separator) {
  // Tested before the trimming, so a text of blanks still goes on to `Split`.
  if (text.empty()) return New<ArrayList>();
  const std::vector<std::string> pieces = Text::Split(Text::Trim(text), separator);
  return ArrayList::Of({pieces.begin(), pieces.end()});
}

std::string LuaManager::StringSub(std::string_view text, int start, int length) {
  return Text::Utf16Substring(text, start, length);
}

std::string LuaManager::GetMD5Value(std::string_view text) { return Md5::Of(text); }

std::string LuaManager::DecodeBase64(std::string_view text) { return Text::FromBytes(Base64::Decode(text)); }

Ref<LuaTable> LuaManager::FormatKXY(std::string_view text, int maxX, int maxY) {
  // The number after the first colon must be there but is not captured, so the groups are x and y
  // alone.
  static const Pattern KXY_REG(R"(.[:|：|]\s{0,1}[0-9]+ .[:|：|]\s{0,1}([0-9]{1,3}) .[:|：|]\s{0,1}([0-9]{1,4}))");
  return FindCoordinates(KXY_REG, text, maxX, maxY);
}

Ref<LuaTable> LuaManager::FormatXAndY(std::string_view text, int maxX, int maxY) {
  static const Pattern XY_REG(R"(([1-9][0-9]{0,2})\s{0,1}[:|：|]\s{0,1}([1-9][0-9]{0,3}))");
  return FindCoordinates(XY_REG, text, maxX, maxY);
}

std::string LuaManager::RemoveUnioceString(std::string_view text) {
  return ReplaceEmoji(text, [](std::string_view) { return std::string(); });
}

std::string LuaManager::ToUnicodeString(std::string_view text) { return ReplaceEmoji(text, ConfiguredReplacement); }

std::string LuaManager::FromUnicodeString(std::string_view escaped) {
  const std::vector<std::string> pieces = Text::Split(Text::Replace(escaped, "\\", ""), "u");
  std::u16string units;
  for (const std::string& piece : std::span(pieces).subspan(1)) {
    uint16_t unit = 0;
    const auto [end, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), unit, 16);
    // The whole piece must be hexadecimal and fit 16 bits, so an empty piece, "4g" and "1f600" all
    // throw.
    if (failure != std::errc() || end != piece.data() + piece.size()) {
      throw Error(fmt::format("'{}' is no character code", piece));
    }
    units.push_back(unit);
  }
  // Converted together, since the two halves of a surrogate pair make one character.
  return Text::FromUtf16(units);
}

}  // namespace motte
