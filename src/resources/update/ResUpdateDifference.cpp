// The part of `ResUpdate` that compares the install with the server's list, and ends an update.

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/update/ResUpdate.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// Is there for as long as an update has not ended, and lists the files whose rows cannot be trusted, one a line: a
/// download is put in place before its row is written, and an outdated on-demand file may be fetched again.
constexpr std::string_view kJournal = "AB/Updating.txt";

using Lists = GameVersion::Lists;
using Paths = std::unordered_set<std::string>;

/// The bundles, then the loose files.
ResUpdate::Records RecordsOf(const Lists& lists) {
  ResUpdate::Records records = lists.bundles->records();
  std::ranges::copy(lists.looseFiles->records(), std::back_inserter(records));
  return records;
}

Ref<ResVO> CounterpartIn(const Lists& lists, const ResVO& record) {
  return (record.isCustomAsset ? lists.looseFiles : lists.bundles)->Find(record.name);
}

/// The installed path, in the one spelling that each file has.
std::string FileOf(const ResVO& record) {
  std::vector<std::string> pieces = Text::Split(record.installedPath(), "/");
  std::erase(pieces, "");
  return Text::Join(pieces, "/");
}

/// Whether the framework keeps its own records there, or deletes it when an update ends.
bool IsReserved(const std::string& file) {
  const std::string prefixes[] = {
      PathData::InBundleFolder(GameVersion::VERSION_NAME), PathData::InBundleFolder(GameVersion::VERSION_TIME_NAME),
      std::string(PathData::URL_FIXGAME_FILE), fmt::format("{}/", PathData::URL_COMPRESS_ASSET)};
  return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return (file + "/").starts_with(prefix); });
}

void CheckInstallable(const Lists& server) {
  TextMap<std::string> md5ByFile;
  for (const Ref<ResVO>& record : RecordsOf(server)) {
    if (record->guidName.empty()) continue;
    const std::string file = FileOf(*record);
    if (IsReserved(file)) throw Error(fmt::format("The version list names the reserved file \"{}\"", file));
    if (md5ByFile.try_emplace(file, record->md5).first->second != record->md5) {
      throw Error(fmt::format("The version list gives \"{}\" two contents", file));
    }
  }
}

Paths ReadJournal() {
  const auto text = Files::ReadIfPresent(PersistentFileUtil::GetPersistentFilePath(kJournal));
  const std::vector<std::string> files = Text::Split(text.value_or(""), "\n");
  return {files.begin(), files.end()};
}

void AddToJournal(const ResUpdate::Records& records) {
  Paths journal = ReadJournal();
  for (const Ref<ResVO>& record : records) journal.insert(FileOf(*record));
  Files::Write(PersistentFileUtil::GetPersistentFilePath(kJournal), Text::Join({journal.begin(), journal.end()}, "\n"));
}

bool IsSameEdition(const Ref<ResVO>& one, const ResVO& other) {
  return one && one->abHashStr == other.abHashStr && one->guidName == other.guidName;
}

/// Whether the record's place holds a file that it does not describe.
bool HoldsStrangeFile(const ResVO& record) {
  const std::string path = PersistentFileUtil::GetPersistentFilePath(record.installedPath());
  return Files::IsFile(path) && !PersistentFileUtil::HasMD5(path, record.md5);
}

bool IsOutdated(const ResVO& served, const Ref<ResVO>& installed, const Paths& journal) {
  // An on-demand download enters no row, so there may be a file without one.
  if (!installed) return HoldsStrangeFile(served);
  return !IsSameEdition(installed, served) || (journal.contains(FileOf(served)) && HoldsStrangeFile(*installed));
}

/// The packaged file stands in for an installed one only when it is of the same edition.
bool NeedsDownload(const ResVO& served, const Ref<ResVO>& installed) {
  return !served.dynamic && !(IsSameEdition(installed, served) && AssetManager::CheckResExists(*installed));
}

/// False, with a log line, when it fails.
bool DeleteLocalFile(const ResVO& record) {
  try {
    if (!record.guidName.empty()) Files::Remove(PersistentFileUtil::GetPersistentFilePath(record.installedPath()));
    return true;
  } catch (const Error& failure) {
    Log::Info("可读写目录删除文件异常：" + failure.message());
    return false;
  }
}

}  // namespace

bool ResUpdate::IsWanted(std::string_view serverTime) {
  const GameVersion& version = GameVersion::instance();
  if (version.GetNeedServerDown(serverTime)) return true;
  return !serverTime.empty() && PersistentFileUtil::IsExistFile(kJournal) &&
         GameVersion::vesionForNum(serverTime) == GameVersion::vesionForNum(version.curVersionTime());
}

bool ResUpdate::IsSuperseded(const ResVO& record) {
  const GameVersion& version = GameVersion::instance();
  const Ref<ResVO> current = CounterpartIn(version.current(), record);
  return current && !IsSameEdition(current, record) && !IsSameEdition(CounterpartIn(version.server(), record), record);
}

void ResUpdate::TakeServerList(std::string_view text, std::string time) {
  GameVersion& version = GameVersion::instance();
  _checkedTime.reset();
  if (!version.InitServerVersionVO(text)) throw Error("The answer is not a version list");
  CheckInstallable(version.server());
  UpdateCurVersioConfig();
  CheckHotUpdateRes();
  _checkedTime = std::move(time);
}

void ResUpdate::CheckHotUpdateRes() {
  const Lists current = GameVersion::instance().current();
  const Records serverRecords = RecordsOf(GameVersion::instance().server());
  const Paths journal = ReadJournal();
  _resList.clear();
  _delList.clear();
  _keptFiles.clear();
  for (const Ref<ResVO>& served : serverRecords) {
    if (!served->dynamic) _keptFiles.insert(FileOf(*served));
  }

  for (const Ref<ResVO>& served : serverRecords) {
    const Ref<ResVO> installed = CounterpartIn(current, *served);
    if (!served->dynamic) {
      if (NeedsDownload(*served, installed) || IsOutdated(*served, installed, journal)) _resList.push_back(served);
    } else if (IsOutdated(*served, installed, journal)) {
      _delList.push_back(installed ? installed : served);
    } else if (!installed || installed->md5 != served->md5) {
      AddRecord(*served);
    }
  }
  if (!_delList.empty()) AddToJournal(_delList);
  for (const Ref<ResVO>& outdated : _delList) Discard(*outdated);
  ResetDeleteFile();
}

void ResUpdate::ResetDeleteFile() {
  // Their rows stay for as long as their files do, or an update that is cut short would leave the files behind for
  // good.
  const GameVersion& version = GameVersion::instance();
  for (const Ref<ResVO>& installed : RecordsOf(version.current())) {
    if (!CounterpartIn(version.server(), *installed)) _delList.push_back(installed);
  }
}

bool ResUpdate::Discard(const ResVO& record) {
  const bool isRid = _keptFiles.contains(FileOf(record)) || DeleteLocalFile(record);
  if (const Ref<ResVO> successor = CounterpartIn(GameVersion::instance().server(), record)) {
    if (isRid) AddRecord(*successor);
    return isRid;
  }
  record.isCustomAsset ? _resText.RemoveNotABResVO(record) : _resText.RemoveResVO(record);
  return true;
}

void ResUpdate::RequireFullCheck() const {
  if (_checkedTime != GameVersion::instance().serverVersionTime()) {
    throw Error("The server's version has not been checked");
  }
}

void ResUpdate::HotUpdateStart() const {
  RequireFullCheck();
  AddToJournal(_resList);
}

void ResUpdate::HotUpdateEnd() {
  RequireFullCheck();
  // No file of the old version may land after the deletions.
  DecompressionAndWriteFileUtil::Drain();
  // A check or a repair may have come between the start and now, so the downloads having ended proves too little.
  UpdateCurVersioConfig();
  const Lists current = GameVersion::instance().current();
  for (const Ref<ResVO>& served : RecordsOf(GameVersion::instance().server())) {
    if (NeedsDownload(*served, CounterpartIn(current, *served))) throw Error(served->name + " is not installed");
  }

  for (const Ref<ResVO>& record : _delList) {
    if (!Discard(*record)) throw Error(fmt::format("The outdated {} cannot be deleted", record->name));
  }
  if (!SaveVersionFile(true)) throw Error("The version list cannot be written");
  UpdateCurVersioConfig();
  if (!PersistentFileUtil::WriteTextFile(PathData::InBundleFolder(GameVersion::VERSION_TIME_NAME), *_checkedTime)) {
    throw Error("The version time cannot be written");
  }
  PersistentFileUtil::DeleteFile(PathData::URL_COMPRESS_ASSET);
  Log::Info("热更新完毕");
}

}  // namespace motte
