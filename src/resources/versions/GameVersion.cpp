/*
 * Turns version times into comparable numbers and version texts into lists of records, then
 * answers lookups over the packaged, current and server lists. A text passes through
 * `ConvertGameVersionString` and `RecordsOf`, which log unusable input and yield nothing instead
 * of throwing. Queries on the current lists copy the two references under the lock; the maps
 * behind them stay shared, so the lock does not cover their contents.
 */
#include "resources/versions/GameVersion.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/Text.h"
#include "lib/logging/LogManager.h"
#include "resources/paths/TypeAB.h"
#include "resources/update/ResUpdate.h"

namespace motte {
namespace {

// The member pointer picks the bundle rows or the loose ones. One missing row discards what was
// gathered so far, so a caller gets all the records or none.
template <class Row>
Ref<ResMap> RecordsOf(const std::optional<Serialization>& list, std::vector<std::optional<Row>> Serialization::* rows,
                      std::string_view operation) {
  auto records = New<ResMap>();
  if (!list) return records;
  for (const std::optional<Row>& row : *list.*rows) {
    if (!row) {
      LogManager::instance().LogWarning(
          fmt::format("GameVersion.{}() json数据解析错误 上传有问题的Json字符串：{}", operation, list->ToJson()));
      LogManager::instance().WriteLog(true);
      return New<ResMap>();
    }
    records->Put(ResVO::Of(*row));
  }
  return records;
}

// `RecordsOf` turns a broken list into an empty map, which looks like a version without files;
// this test tells the two apart. A bundle list that is given but empty passes.
bool IsWhole(const Serialization& list) {
  const auto isGiven = [](const auto& row) { return row.has_value(); };
  return list.hasABList && std::ranges::all_of(list.abList, isGiven) && std::ranges::all_of(list.notABList, isGiven);
}

}  // namespace

int GameVersion::vesionForNum(std::string_view text) {
  if (text.empty()) return 0;
  text = Text::Trim(text);
  try {
    const std::vector<std::string> pieces = Text::Split(text, ".");
    uint32_t sum = 0;
    int64_t weight = 1;
    // Goes from the last piece to the first: "1.2.3" gives 3 + 2 * 10000 + 1 * 100000000 =
    // 100020003. The sum is unsigned because it may wrap, which is undefined for signed numbers.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
      sum += static_cast<uint32_t>(NumberText::ToInt32(Text::Trim(*piece)) * weight);
      // From a fourth piece on the weight stays at 2147483647, so the 64-bit product cannot
      // overflow, however many pieces there are.
      weight = std::min<int64_t>(weight * 10'000, std::numeric_limits<int32_t>::max());
    }
    return static_cast<int32_t>(sum);
  } catch (const Error& failure) {
    LogManager::instance().LogInfo(
        fmt::format("GameVersion.vesionForNum版本号解析出现错误：{},{}", text, MessageAndTrace(failure)));
    return 0;
  }
}

bool GameVersion::GetNeedServerDown(std::string_view nowVersionTime) const {
  const std::string installed = curVersionTime();
  // Compares numbers, not texts: "1.0.9" is older than "1.0.10", as 100000009 is below 100000010.
  return !nowVersionTime.empty() && !installed.empty() && vesionForNum(installed) < vesionForNum(nowVersionTime);
}

std::optional<Serialization> GameVersion::ConvertGameVersionString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    return Serialization::FromJson(text);
  } catch (const Error& failure) {
    for (const std::string& detail : {failure.message(), failure.trace()}) {
      LogManager::instance().LogWarning("GameVersion.ConvertResVO() json数据解析错误 请检查 ：" + detail);
    }
    LogManager::instance().WriteLog(true);
    return std::nullopt;
  }
}

Ref<ResMap> GameVersion::ConvertResVO(const std::optional<Serialization>& list) {
  return RecordsOf(list, &Serialization::abList, "ConvertResVO");
}

Ref<ResMap> GameVersion::ConvertNotABResVO(const std::optional<Serialization>& list) {
  return RecordsOf(list, &Serialization::notABList, "ConvertNotABResVO");
}

GameVersion::Lists GameVersion::ListsOf(const std::optional<Serialization>& list) {
  return {ConvertResVO(list), ConvertNotABResVO(list)};
}

bool GameVersion::InitServerVersionVO(std::string_view text) {
  const std::optional<Serialization> list = ConvertGameVersionString(text);
  // The server lists are replaced even when the result is false.
  _server = ListsOf(list);
  return list && IsWhole(*list);
}

// Parsing is done before `Write` takes the lock, so readers on other threads wait only for a swap.
void GameVersion::InitCurVersionVO(std::string_view text) { Write(_current, ListsOf(ConvertGameVersionString(text))); }

void GameVersion::AddDeCompressPackageResVO(ResVO& record) {
  current().bundles->Put(&record);
  ResUpdate::instance().AddResVO(record);
}

bool GameVersion::GetNeedDecompressPackage(const Hashtable* table) const {
  const Ref<ResMap> bundles = current().bundles;
  return table &&
         std::ranges::any_of(*table, [&](const auto& entry) { return !bundles->ContainsKey(entry.first.ToString()); });
}

std::vector<Ref<ResVO>> GameVersion::GetNeedCompressResVOByName(std::string_view fragment) const {
  const Ref<ResMap> bundles = current().bundles;
  std::vector<Ref<ResVO>> records = _packaged.bundles->records();
  std::erase_if(records, [&](const Ref<ResVO>& record) {
    return bundles->ContainsKey(record->name) || !Text::Contains(record->name, fragment);
  });
  return records;
}

std::vector<Ref<ResVO>> GameVersion::GetAllVerionInfo() const {
  // One read for both lists, so that they belong to the same version even if another thread
  // replaces them meanwhile.
  const Lists lists = current();
  std::vector<Ref<ResVO>> records = lists.bundles->records();
  std::ranges::copy(lists.looseFiles->records(), std::back_inserter(records));
  return records;
}

std::string GameVersion::GetGameResVOGuidName(std::string_view path) const {
  const Ref<ResVO> record = GetCurResVO(path);
  return record ? record->guidName : "";
}

std::string GameVersion::GetCurResVOWWWPath(std::string_view path) const {
  const Ref<ResVO> record = GetCurResVO(path);
  return record ? record->wwwPath() : "";
}

std::string GameVersion::GetGuidName(std::string_view path) const {
  // A current record with an empty guid also falls through to the packaged one, unlike in
  // `GetWWWPath`, where any current record wins.
  if (std::string guid = GetGameResVOGuidName(path); !guid.empty()) return guid;
  const Ref<ResVO> record = GetStreamResVO(path);
  return record ? record->guidName : "";
}

std::string GameVersion::GetWWWPath(std::string_view path) const {
  const Ref<ResVO> record = GetResVOByResourcePath(path);
  return record ? record->wwwPath() : "";
}

Ref<ResVO> GameVersion::GetBundleOfAsset(std::string_view assetPath) const {
  const Ref<ResVO> record = GetResVOByResourcePath(TypeAB::GetFileABPath(assetPath));
  return record && !record->guidName.empty() ? record : nullptr;
}

// The packaged list is asked only on a miss. If an update changes a bundle's guid from g1 to g2,
// g1 is no longer current but still finds the packaged record.
Ref<ResVO> GameVersion::FindBundle(Ref<ResVO> (ResMap::*find)(std::string_view) const, std::string_view key) const {
  const Ref<ResVO> record = (*current().bundles.*find)(key);
  return record ? record : (*_packaged.bundles.*find)(key);
}

}  // namespace motte
