/*
 * Finds localized texts in two tables: `_dictionary` has a cell per language for each key and is
 * read from lines with a comma, and `_oldDictionary` has one text per key and is read from lines
 * with an equals sign. The first query reads the file, trying the comma form and then the other.
 * Each row in `_dictionary` must have as many cells as `_languages` has entries, because
 * `_languageIndex` is used on it unchecked. That index is -1 until `Get` or `SelectLanguage` finds
 * the column.
 */
#include "resources/localization/XLocalization.h"

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/files/Preferences.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "resources/loading/AssetManager.h"
#include "resources/localization/XLocalizationManager.h"

namespace motte {
namespace {

constexpr std::string_view kLanguageSetting = "Language";
constexpr std::string_view kMobileSuffix = " Mobile";

/// Without the control bytes in front of each, and so without empty ones.
std::vector<std::string> LinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size(); ++at) {
    // This passes over line ends as well as tabs: the bytes "\tA\r\n\r\nB" give the two lines "A"
    // and "B".
    if (static_cast<unsigned char>(bytes[at]) < ' ') continue;
    // The last line may have no line end. The search then gives `npos`, which is cut down to the
    // size.
    const size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    lines.push_back(Text::FromBytes(bytes.substr(at, end - at)));
    at = end;
  }
  return lines;
}

// A real line break would end the entry in the file, so texts hold a backslash and an "n" in its
// place.
std::string WithLineBreaks(std::string_view text) { return Text::Replace(text, "\\n", "\n"); }

/// A game need not have every table, so a missing one is not asked for: the asset manager would log an error.
std::optional<Bytes> ReadAsset(const std::string& path) {
  const bool canTell =
      PredefineUtil::IS_RESOURCES() || PredefineUtil::IS_SCRIPT_RESOURCE() || AssetManager::GetManifest();
  return canTell && AssetManager::HasAsset(path) ? AssetManager::LoadTextFileByteSync(path) : std::nullopt;
}

}  // namespace

// Nothing is returned only when no language is loaded. A key that is in neither table comes back
// as its own text.
std::optional<std::string> XLocalization::Get(std::string_view key) {
  EnsureRead();
  if (_languages.empty()) {
    LogManager::instance().LogInfo(fmt::format("No localization data present (key：{})", key));
    return std::nullopt;
  }
  if (_languageIndex < 0) _languageIndex = ColumnOf(_language);
  if (_languageIndex < 0) {
    _languageIndex = 0;
    // The exchange puts the first language in place and hands the old name to the message.
    LogManager::instance().LogWarning("Language not found: " + std::exchange(_language, _languages.front()));
  }

  // The mobile variant is looked for in both tables before the plain key: "Start Mobile" wins over
  // "Start". Its cell is returned as it is, even when empty.
  const std::string mobileKey = std::string(key).append(kMobileSuffix);
  if (const auto found = _dictionary.find(mobileKey); found != _dictionary.end()) return found->second[_languageIndex];
  if (const auto found = _oldDictionary.find(mobileKey); found != _oldDictionary.end()) return found->second;
  if (const auto found = _dictionary.find(key); found != _dictionary.end()) {
    const std::vector<std::string>& cells = found->second;
    // An untranslated cell falls back to the first language: with the cells "Yes" and "", column 1
    // gives "Yes".
    return cells[_languageIndex].empty() ? cells.front() : cells[_languageIndex];
  }
  const auto found = _oldDictionary.find(key);
  return found == _oldDictionary.end() ? std::string(key) : found->second;
}

bool XLocalization::Exists(std::string_view key) {
  EnsureRead();
  const auto has = [this](std::string_view name) {
    return _dictionary.contains(name) || _oldDictionary.contains(name);
  };
  return has(key) || has(std::string(key).append(kMobileSuffix));
}

std::optional<std::string> XLocalization::Format(std::string_view key, const Values& parameters) {
  const std::optional<std::string> text = Get(key);
  if (!text) return text;
  std::string formatted;
  std::string_view rest = *text;
  for (size_t close = 0; (close = rest.find('}')) != std::string_view::npos; rest.remove_prefix(close + 1)) {
    // The nearest opening brace before the closing one counts, so "{{0}" with the parameter 5
    // gives "{5". Without an opening brace `open` is `npos`, and the index becomes -1.
    const size_t open = rest.rfind('{', close);
    const int index = open < close ? NumberText::ParseInt32(rest.substr(open + 1, close - open - 1)).value_or(-1) : -1;
    if (index >= 0 && index < std::ssize(parameters)) {
      formatted.append(rest.substr(0, open)).append(parameters[index].ToString());
    } else {
      // What is not a valid placeholder stays in the text: with two parameters, "{2}" is copied
      // unchanged.
      formatted.append(rest.substr(0, close + 1));
    }
  }
  return formatted.append(rest);
}

bool XLocalization::SelectLanguage(const std::string& language) {
  EnsureRead();
  const int column = ColumnOf(language);
  // An unknown language changes nothing and tells nobody.
  if (column < 0) return false;
  _languageIndex = column;
  _language = language;
  AnnounceLanguage();
  return true;
}

bool XLocalization::LoadResource(std::string_view name) {
  const std::optional<Bytes> bytes = BuiltinResources::LoadBytes(name);
  return bytes && Load(bytes, [&](const std::string&) { return bytes; });
}

void XLocalization::SetDictionary(std::vector<std::string> languages, Dictionary dictionary) {
  localizationHasBeenSet = true;
  _languages = std::move(languages);
  _dictionary = std::move(dictionary);
  // Brings every row to the length of the language list, with empty cells where some are missing.
  for (auto& [key, cells] : _dictionary) cells.resize(_languages.size());
  // The old column number means nothing in the new list, so `Get` has to look it up again.
  _languageIndex = -1;
  if (_language.empty() && !_languages.empty()) _language = Preferences::Text(kLanguageSetting, _languages.front());
}

bool XLocalization::Merge(std::string_view bytes) {
  // The file must be read first. If it were read after the merge, it would replace the merged
  // columns.
  EnsureRead();
  return ReadColumn(bytes, true);
}

void XLocalization::EnsureRead() {
  // The flag is set before the reading starts, because listeners called during it may ask for a
  // text and would come back here. It also means that a failed reading is not tried again.
  if (std::exchange(localizationHasBeenSet, true)) return;
  std::ranges::replace(filePathName, '\\', '/');
  const std::optional<Bytes> bytes = loadFunction ? loadFunction(filePathName) : ReadAsset(filePathName);
  // A `loadFunction` is asked for a second file by the language's name. Without one, the same
  // bytes are read again in the other form.
  Load(bytes, [&](const std::string& language) { return loadFunction ? loadFunction(language) : bytes; });
}

bool XLocalization::Load(const std::optional<Bytes>& bytes,
                         const std::function<std::optional<Bytes>(const std::string&)>& reread) {
  localizationHasBeenSet = true;
  if (bytes && ReadColumn(*bytes, false)) return true;

  const std::string language = _language.empty() ? Preferences::Text(kLanguageSetting, "English") : _language;
  const std::optional<Bytes> assignments = language.empty() ? std::nullopt : reread(language);
  if (!assignments || LinesOf(*assignments).empty()) return false;
  // Set before `SetDictionary`, which would otherwise take the language from the preferences.
  _language = language;
  SetDictionary({language}, {});
  ReadAssignments(*assignments);
  AnnounceLanguage();
  return true;
}

bool XLocalization::ReadColumn(std::string_view bytes, bool merge) {
  const std::vector<std::string> lines = LinesOf(bytes);
  // Without a comma in the first line this is not the column form, and false lets `Load` try the
  // other one.
  if (lines.empty() || !Text::Contains(lines.front(), ",")) return false;

  // All that follows the first comma is one name: "KEY,English" gives "English".
  const std::string language = WithLineBreaks(lines.front().substr(lines.front().find(',') + 1));
  if (!merge || _languages.empty()) {
    SetDictionary({language}, {});
  } else if (ColumnOf(language) < 0) {
    _languages.push_back(language);
    // The new column starts out with the first language's texts, so keys that the merged file
    // lacks still have one.
    for (auto& [key, cells] : _dictionary) cells.push_back(cells.front());
  }

  const int column = ColumnOf(language);
  for (const std::string& written : std::span(lines).subspan(1)) {
    const std::string line = WithLineBreaks(written);
    const size_t comma = line.find(',');
    if (comma == 0 || comma == std::string::npos) continue;
    const auto [entry, isNew] = _dictionary.try_emplace(line.substr(0, comma), _languages.size());
    if (!isNew && !merge) {
      LogManager::instance().LogNormal(fmt::format("Localization key '{}' is already present", entry->first));
    }
    // Only the first comma separates: "greet,Hi, you" gives the key "greet" and the text "Hi,
    // you". If a key is repeated, the last line wins.
    entry->second[column] = line.substr(comma + 1);
  }

  // A listener may merge another file, which leads back here. The flag keeps that from calling the
  // listeners again, and because their failure is only logged, it is reset afterwards.
  if (!std::exchange(_merging, true)) {
    LogFailureOf(onLocalize);
    _merging = false;
  }
  return true;
}

void XLocalization::ReadAssignments(std::string_view bytes) {
  _oldDictionary.clear();
  for (const std::string& line : LinesOf(Text::WithoutByteOrderMark(bytes))) {
    const size_t sign = line.find('=');
    // The last test covers both a line without a sign, where `sign` is `npos`, and one with
    // nothing after it, such as "Yes=".
    if (line.starts_with("//") || sign == 0 || sign >= line.size() - 1) continue;
    const std::string_view view = line;
    // Trimming comes before the line breaks are put in, so that one written at the end of a text
    // is not trimmed away.
    _oldDictionary[std::string(Text::Trim(view.substr(0, sign)))] = WithLineBreaks(Text::Trim(view.substr(sign + 1)));
  }
}

int XLocalization::ColumnOf(std::string_view language) const {
  const auto found = std::ranges::find(_languages, language);
  return found == _languages.end() ? -1 : static_cast<int>(found - _languages.begin());
}

void XLocalization::AnnounceLanguage() {
  // Saved before anyone is told, so a listener that reads the setting finds the new language.
  Preferences::Set(kLanguageSetting, _language);
  onLocalize();
  XLocalizationManager::relocalizeUi();
  EventManager::instance().SendEvent(GameEventType::CHANGE_LANGUAGE);
}

}  // namespace motte
