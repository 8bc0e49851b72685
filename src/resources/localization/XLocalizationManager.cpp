/*
 * Finds a text by file name and key, and puts parameters in place of its numbered markers. A
 * lookup takes its table from `mLocalDice`, creating it on first use, and passes the raw text
 * through `ReplaceTextLabel`, which resolves the parameters and then fills the markers. The cache
 * is keyed by a path that holds the language folder, and a language change empties it before the
 * folder switches. Start-up texts take a separate way: one table of their own, outside the cache,
 * whose language is fixed at the first call.
 */
#include "resources/localization/XLocalizationManager.h"

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/device/DeviceInfo.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "lib/events/EventManager.h"
#include "lib/events/FrameWorkEventType.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "lib/script/GameGlobalData.h"
#include "resources/basedata/TextOfField.h"
#include "resources/localization/LocationParmVO.h"
#include "resources/localization/XLocalization.h"

namespace motte {
namespace {

constexpr int kMarkerCount = 11;
constexpr std::string_view kExtension = ".txt";

// Names not listed here fall back to "en" in `GetCurrentLanguage`. The codes end up as key
// suffixes in the start-up table, so they must match the suffixes used there.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"Chinese", "zh-CN"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-TW"},
    {"German", "de"},
    {"Russian", "ru"},
    {"French", "fr"},
    {"Thai", "th"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Spanish", "es"},
    {"Turkish", "tr"},
    {"Indonesian", "id"},
    {"Arabic", "ar"},
    {"Portuguese", "pt"},
};

// Shared by `ParseText` and `ReplaceTextByArr`; only the latter passes `records`. A description of
// another length adds to neither list, so the texts after it move up one marker: with `{a}`, a
// table of length 2 and `{b}`, the text of b fills "[&1&]", not "[&2&]".
void Resolve(const Values& descriptions, ListBase& texts, ListBase* records) {
  for (const Value& entry : descriptions) {
    const LuaTable& description = FromValue<LuaTable>(entry);
    const int length = description.length();
    if (length == 1) {
      const std::string text = description.Get(1).ToString();
      if (records) records->Add(New<LocationParmVO>("", "", "", text));
      texts.Add(text);
    } else if (length == 3) {
      const Value tableName = description.Get(1), id = description.Get(2), field = description.Get(3);
      if (records) records->Add(New<LocationParmVO>(tableName.ToString(), id.ToString(), field.ToString(), ""));
      const Value row = GameGlobalData::instance().callLuaFun("BaseDataManager", "getBaseDataLO", tableName, id);
      texts.Add(TextOfField(row, field));
    } else {
      LogManager::instance().LogNormal("动态替换文本的格式有误，请先检查");
    }
  }
}

}  // namespace

XLocalizationManager::XLocalizationManager() {
  for (int i = 0; i < kMarkerCount; ++i) replaceList.push_back(fmt::format("[&{}&]", i));
}

std::optional<std::string> XLocalizationManager::GetValue(std::string_view fileName, std::string_view key,
                                                          const Values& replaceStack) {
  // The table is entered in the cache even for an empty key, but its file is not read then, since
  // reading waits for the first `Get`.
  const Ref<XLocalization> table = GetModuleLocal(XLocalizationTextPath::LastPart(fileName));
  if (key.empty()) return "";
  return ReplaceTextLabel(table->Get(key), replaceStack);
}

std::string XLocalizationManager::GetResourcesLanguage(std::string_view key) {
  if (!_prelocalization) {
    _prelocalization = New<XLocalization>("PreLanguage/Language");
    // Must be set before the first `Get`, because that is when the table reads its file.
    _prelocalization->loadFunction = &ReadStartUpTable;
    _preLanguageCode = GetCurrentLanguage();
  }
  const std::string ownKey = fmt::format("{}_{}", key, _preLanguageCode);
  std::string text = _prelocalization->Get(ownKey).value_or("");
  // A table answers an unknown key with the key itself, so a text equal to `ownKey` counts as
  // missing. On a French device "Retry" is looked up as "Retry_fr", then as "Retry_en"; if both
  // are missing, the caller gets "Retry_en".
  if (!text.empty() && text != ownKey) return text;
  return _prelocalization->Get(fmt::format("{}_en", key)).value_or("");
}

Ref<XLocalization> XLocalizationManager::GetModuleLocal(std::string_view name) {
  // Taking the extension off and putting it back makes "Shop" and "Shop.txt" share one entry, such
  // as "GameData/language_F/zh-CN/Shop.txt".
  const std::string path = XLocalizationTextPath::TablePath(Text::Replace(name, kExtension, "").append(kExtension));
  Ref<XLocalization> table = mLocalDice->Get(path).As<XLocalization>();
  if (!table) {
    table = New<XLocalization>(path);
    mLocalDice->Set(path, table);
  }
  return table;
}

std::optional<std::string> XLocalizationManager::ReplaceTextLabel(std::optional<std::string> text,
                                                                  const Values& replaceStack) const {
  List<std::string> textStack;
  ParseText(replaceStack, textStack);
  // Tested after the parameters are resolved, so a malformed parameter is logged or throws even
  // when there is no text.
  if (!text) return text;
  return FillMarkers(std::move(*text), textStack.items);
}

std::string XLocalizationManager::FillMarkers(std::string text, const std::vector<std::string>& textStack) const {
  // Each pass also sees what earlier passes inserted: "[&0&]" with the texts "[&1&]" and "x"
  // becomes "x".
  for (size_t i = 0; i < std::min(textStack.size(), replaceList.size()); ++i) {
    text = Text::Replace(text, replaceList[i], textStack[i]);
  }
  return text;
}

void XLocalizationManager::ParseText(const Values& parmStack, ListBase& textStack) const {
  Resolve(parmStack, textStack, nullptr);
}

void XLocalizationManager::ReplaceTextByArr(const Values& replaceStack, ListBase& textStack,
                                            ListBase& parmStack) const {
  Resolve(replaceStack, textStack, &parmStack);
}

void XLocalizationManager::ChangeLg(std::string lgId) {
  ClearAllText();
  XLocalizationTextPath::SetCurrentLgId(std::move(lgId));
  // The new id is already in place here, so a listener that looks up a text gets it from the new
  // language's folder.
  EventManager::instance().SendEvent(FrameWorkEventType::BEFORE_ON_LOCALIZE);
  XLocalizationManager::relocalizeUi();
  EventManager::instance().SendEvent(GameEventType::CHANGE_LANGUAGE);
}

void XLocalizationManager::LoadAllLgText() {
  const std::string folder = XLocalizationTextPath::TableFolder();
  if (!Files::IsFolder(folder)) throw Error(fmt::format("There is no folder {}", folder));
  for (const std::string& file : Files::ListFilesRecursively(folder)) {
    if (!file.ends_with(kExtension)) continue;
    const std::string path = Files::FullPath(Path::Join(folder, file));
    // Only the path is kept; each file is read at the first lookup in its table.
    mLocalDice->Set(path, New<XLocalization>(path));
  }
}

std::optional<Bytes> XLocalizationManager::ReadStartUpTable(std::string_view path) {
  std::optional<Bytes> bytes = BuiltinResources::LoadBytes(path);
  if (!bytes) Log::Info(fmt::format("{},文件不存在 DecompressPackage.LoadFunction", path));
  return bytes;
}

std::string XLocalizationManager::GetCurrentLanguage() {
  const std::string systemLanguage = DeviceInfo::systemLanguage();
  for (const auto& [language, code] : kLanguageCodes) {
    if (language == systemLanguage) return std::string(code);
  }
  return "en";
}

}  // namespace motte
