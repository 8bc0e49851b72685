/*
 * Turns JSON files into tables on demand and answers lookups from them. Lookups go through
 * FindOrBuild, which returns a table it already has or parses the file, makes the rows and lays
 * the language texts over them. Parsed files stay in the two waiting maps only until a table takes
 * them out. The map, the list and the stored filter answers share the same row objects, so a
 * change of language, which writes into the rows, also shows in results handed out earlier.
 */
#include "resources/basedata/BaseDataManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "lib/events/EventManager.h"
#include "lib/events/FrameWorkEventType.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/localization/XLocalizationManager.h"

namespace motte {
namespace {

// PathOf("basedata", "item") gives "GameData/basedb_A/basedata/item.json". For texts the folder is
// the current language instead.
std::string PathOf(std::string_view folder, std::string_view loName) {
  return fmt::format("GameData/basedb_A/{}/{}.json", folder, loName);
}

std::string ReadText(const std::string& path) { return AssetManager::LoadTextFileStringSync(path).value_or(""); }

void Warn(std::string_view loName, std::string_view problem) {
  LogManager::instance().Log(fmt::format("基础数据表{}{}", loName, problem), LogManager::WARNING);
}

// Makes the key under which a filter's answer is stored: members type = 3 and level = 5 become
// "type:3,level:5,", in the order the table yields them.
std::string FilterText(const Hashtable& parms) {
  std::string text;
  for (const auto& [key, value] : parms) text += fmt::format("{}:{},", key.ToString(), value.ToString());
  return text;
}

// Holds `parms` by reference, so the predicate may not outlive the query. An empty `parms` accepts
// every row, since all_of is true for no conditions.
auto Matching(const Hashtable& parms) {
  return [&parms](const Value& item) {
    const Hashtable& row = FromValue<Hashtable>(item);
    return std::ranges::all_of(parms, [&row](const auto& wanted) {
      return row.ContainsKey(wanted.first) && row.Get(wanted.first).ToString() == wanted.second.ToString();
    });
  };
}

}  // namespace

void BaseDataManager::Init() {
  EventManager::instance().AddHandler(FrameWorkEventType::BEFORE_ON_LOCALIZE, {this, &BaseDataManager::OnLocalize});
}

void BaseDataManager::OnLocalize(const Value& /*pSelf*/, std::string_view /*type*/, const Values& /*parms*/) {
  // Neither call in the loop adds or removes entries of `_allDataDic`, so it can be walked
  // directly. Loading comes first because InitLanguage uses up the parsed file.
  for (const auto& [loName, table] : _allDataDic) {
    LoadLanguageFile(loName);
    InitLanguage(loName);
  }
}

void BaseDataManager::InitBaseData(const std::string& loName) {
  // Drops a file that still waits, so that after a failed read no entry is left rather than an old
  // one.
  _allBaseDataDic.erase(loName);
  const std::string text = ReadText(PathOf("basedata", loName));
  if (!text.empty()) _allBaseDataDic[loName] = JSON::Parse(text);
  LoadLanguageFile(loName);
}

void BaseDataManager::LoadLanguageFile(const std::string& loName) {
  _allLanguageDataDic.erase(loName);
  const std::string path = PathOf(XLocalizationManager::instance().GetCurrentLg(), loName);
  if (AssetManager::HasAsset(path)) _allLanguageDataDic[loName] = JSON::Parse(ReadText(path));
}

void BaseDataManager::InitLanguage(const std::string& loName) {
  const Table* table = _allDataDic.Find(loName);
  if (!table) return;
  // Takes the file out of the waiting map, so each load is laid over the rows once and its nodes
  // are freed afterwards.
  const auto file = _allLanguageDataDic.extract(loName);
  const Ref<JSONClass> texts = file && file.mapped() ? file.mapped()->AsObject() : nullptr;
  if (!texts) return;
  for (const auto& [key, members] : *texts) {
    SamePropertyObjectUtil::CopyJsonToHashtable(members, table->map->Get(key).As<Hashtable>());
  }
}

const BaseDataManager::Table* BaseDataManager::FindOrBuild(const std::string& loName) {
  if (const Table* built = _allDataDic.Find(loName)) return built;

  // The entry is made before the file is read and stays when that fails. The next call then finds
  // it above, which is why a missing table warns only once.
  const Table& table = _allDataDic[loName];
  // A file that InitBaseData read ahead is used as it is, without a second read.
  if (!_allBaseDataDic.contains(loName)) InitBaseData(loName);
  const auto file = _allBaseDataDic.extract(loName);
  if (!file || !file.mapped()) {
    Warn(loName, file ? "的json文件不存在" : "不存在");
    return nullptr;
  }

  // The file itself says which member is the key: with "key" set to "id", a row whose id is 7 is
  // stored under the text "7".
  const Value keyName = file.mapped()->Get("key")->Value();
  for (const Ref<JSONNode>& node : file.mapped()->Get("data")->Childs()) {
    const auto row = New<Hashtable>();
    SamePropertyObjectUtil::CopyJsonToHashtable(node, row);
    table.map->Add(row->Get(keyName).ToString(), row);
    table.list->Add(row);
  }
  // Must follow the loop, since the texts find their rows through the finished map.
  InitLanguage(loName);
  return &table;
}

Value BaseDataManager::getBaseDataMap(const std::string& loName, bool isMap) {
  const Table* table = FindOrBuild(loName);
  if (!table) return {};
  return isMap ? Value(table->map) : Value(table->list);
}

Ref<ArrayList> BaseDataManager::getBaseDataLOAry(const std::string& loName) {
  return getBaseDataMap(loName, false).As<ArrayList>();
}

int BaseDataManager::getBaseDataNum(const std::string& loName) {
  const Table* table = FindOrBuild(loName);
  return table ? table->list->Count() : 0;
}

Ref<Hashtable> BaseDataManager::getBaseDataLO(const std::string& loName, std::string_view baseId) {
  // A missing table has already been reported by this call, so it returns before the warning about
  // the key.
  if (!FindOrBuild(loName)) return nullptr;
  Ref<Hashtable> row = getBaseDataLONoLog(loName, baseId);
  if (!row) Warn(loName, fmt::format("基础数据主键值为{}不存在", baseId));
  return row;
}

Ref<Hashtable> BaseDataManager::getBaseDataLONoLog(const std::string& loName, std::string_view baseId) {
  const Table* table = FindOrBuild(loName);
  return table ? table->map->Get(baseId).As<Hashtable>() : nullptr;
}

bool BaseDataManager::checkBaseDataLO(const std::string& loName, std::string_view baseId) {
  return static_cast<bool>(getBaseDataLONoLog(loName, baseId));
}

Ref<ArrayList> BaseDataManager::RowsToFilter(const std::string& loName, const Ref<Hashtable>& parms) {
  // Without `parms` the test stops at once, so such a query does not even load the table.
  return parms && getBaseDataNum(loName) > 0 ? getBaseDataLOAry(loName) : nullptr;
}

Ref<ArrayList> BaseDataManager::getBaseDataByAttr(const std::string& loName, const Ref<Hashtable>& parms) {
  const Ref<ArrayList> rows = RowsToFilter(loName, parms);
  if (!rows) return nullptr;
  // A reference into the store, so filling it saves the answer. A list without rows still counts
  // as an answer and is not searched for again.
  Ref<ArrayList>& matches = _allAtrDataAryDic[loName][FilterText(*parms)];
  if (!matches) {
    matches = New<ArrayList>();
    std::ranges::copy_if(rows->items, std::back_inserter(matches->items), Matching(*parms));
  }
  return matches;
}

Ref<Hashtable> BaseDataManager::getSingleBaseDataByAttr(const std::string& loName, const Ref<Hashtable>& parms) {
  const Ref<ArrayList> rows = RowsToFilter(loName, parms);
  if (!rows) return nullptr;
  // The insertion result, not the value, tells whether the query is new. A search that found
  // nothing stays stored as none and is not repeated.
  const auto [answer, isNew] = _allAtrDataDic[loName].try_emplace(FilterText(*parms));
  if (isNew) {
    const auto match = std::ranges::find_if(rows->items, Matching(*parms));
    if (match != rows->items.end()) answer->second = match->As<Hashtable>();
  }
  return answer->second;
}

}  // namespace motte
