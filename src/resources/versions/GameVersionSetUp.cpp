// The part of `GameVersion` that reads the app package and the installed version files.

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "lib/control/GameControl.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/install/DecompressPackageFileManager.h"
#include "resources/install/UnCompressFile.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/update/ResUpdate.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

constexpr std::string_view kPackagedTime = "VersionTime", kPackagedList = "Version";
constexpr std::string_view kNoPackagedTime = "资源文件中没有VersionTime 版本文件";
constexpr std::string_view kNoPackagedList = "资源文件中没有Version 版本更新文件";

std::optional<std::string> ReadPackaged(std::string_view name, std::string_view complaint) {
  std::optional<std::string> text = BuiltinResources::LoadText(name);
  if (!text) {
    Log::Info(complaint);
    LogManager::instance().LogWarning(complaint);
  }
  return text;
}

std::string ReadInstalled(std::string_view name) {
  return PersistentFileUtil::ReadFile(PathData::InBundleFolder(name));
}

}  // namespace

// Detection comes before the wipe, because the wipe deletes the repair marker that detection looks
// for. The packaged list is loaded in every case, and then exactly one of three branches fills the
// current lists.
void GameVersion::InitGameVersionConfig(bool isEditor) {
  // Nothing that the last run queued may land in the folders and lists of this one.
  DecompressionAndWriteFileUtil::Drain();
  _isNewApp = false;
  ResUpdate::instance().Init();
  Write(_current, {});
  _packaged = {};
  _server = {};
  UnCompressFile::instance().InitData();

  _isNewApp = DetectNewInstall();
  AssetManager::SetIsSyncLoadAB(!_isNewApp);
  if (_isNewApp) WipeInstall();
  // Stays empty on a new install or when `IS_RESOURCES` holds, which sends the code below to the
  // packaged list.
  const std::string installedText = _isNewApp || PredefineUtil::IS_RESOURCES() ? "" : ReadInstalled(VERSION_NAME);

  const std::string packagedText = ReadPackaged(kPackagedList, kNoPackagedList).value_or("");
  const std::optional<Serialization> packagedList = ConvertGameVersionString(packagedText);
  _packaged = ListsOf(packagedList);

  if (!installedText.empty()) {
    AdoptInstalledList(installedText);
  } else if (isEditor) {
    // In the editor the packaged list counts as fully installed, so no record is left out as
    // compressed or archived.
    AdoptInstalledList(packagedText);
  } else {
    AdoptPackagedList(packagedList);
  }
}

bool GameVersion::DetectNewInstall() {
  if (auto time = ReadPackaged(kPackagedTime, kNoPackagedTime)) SetResVersionTime(std::move(*time));
  const bool fromBundles = !PredefineUtil::IS_RESOURCES();
  const bool hasTime = IsExistVersionTimeInPersistent();
  // With no installed time to read, the package's own stands in, so the comparison below finds the
  // two equal.
  SetCurVersionTime(hasTime && fromBundles ? ReadInstalled(VERSION_TIME_NAME) : resVersionTime());
  // Set only while empty, so a repeated set-up keeps the time that was found first.
  if (oldVersionTime().empty()) SetOldVersionTime(curVersionTime());

  const bool repair = PersistentFileUtil::IsExistFile(PathData::URL_FIXGAME_FILE);
  Log::Info(fmt::format("安装包版本：{}  当前游戏版本：{}  修复游戏的标识：{}", resVersionTime(), curVersionTime(),
                        Value(repair).ToString()));
  return vesionForNum(resVersionTime()) > vesionForNum(curVersionTime()) || (!hasTime && fromBundles) ||
         !IsExistVersionInPersistent() || repair;
}

void GameVersion::WipeInstall() {
  Log::Info("新安装大包APP");
  // The marker goes last, so that a repair that is interrupted starts over.
  for (const std::string_view entry : {PathData::URL_UNCOMPRESS_ASSET, PathData::URL_COMPRESS_ASSET,
                                       PathData::URL_CUSTOM_ASSET, PathData::URL_FIXGAME_FILE}) {
    PersistentFileUtil::DeleteFile(entry);
  }
  PersistentFileUtil::InitDirectory();
  // From here on the package's time is the current one, while `oldVersionTime` keeps what was read
  // before the wipe.
  SetCurVersionTime(resVersionTime());
}

void GameVersion::AdoptInstalledList(const std::string& text) {
  InitCurVersionVO(text);
  try {
    // `InitCurVersionVO` has only logged an unusable text and left empty lists; it is an error
    // thrown here that starts the repair.
    ResUpdate::instance().InitPersistentVersionData(text);
  } catch (const Error& failure) {
    LogManager::instance().LogWarning(
        fmt::format("Version初始化报错堆栈：{}!!message:{}", failure.trace(), failure.message()));
    LogManager::instance().LogWarning("Version初始化报错：" + text);
    GameControl::repair(true);
  }
}

// Builds records of its own rather than sharing those in `_packaged`, so a change to a current
// record leaves the packaged one as it was.
void GameVersion::AdoptPackagedList(const std::optional<Serialization>& list) {
  DecompressPackageFileManager& archive = DecompressPackageFileManager::instance();
  archive.InitFileInfo();
  ResUpdate& installed = ResUpdate::instance();
  const bool fromBundles = !PredefineUtil::IS_RESOURCES();

  // The first-run extraction enters the archive's bundles, and the write worker the compressed ones.
  const Lists packaged = ListsOf(list);
  const auto bundles = New<ResMap>();
  for (const Ref<ResVO>& record : packaged.bundles->records()) {
    // When `IS_RESOURCES` holds, the archive is not consulted and only compressed bundles are
    // skipped.
    if (record->isZip || (fromBundles && archive.data().contains(record->name))) continue;
    bundles->Put(record);
    installed.AddResVO(*record);
  }
  for (const Ref<ResVO>& record : packaged.looseFiles->records()) {
    // Compressed loose files become current below like the others, but are not entered in the
    // installed list here.
    if (!record->isZip) installed.AddNotABResVO(*record);
  }
  Write(_current, {bundles, packaged.looseFiles});
  installed.SaveVersionFile(true);
}

bool GameVersion::IsExistVersionTimeInPersistent() {
  return PersistentFileUtil::IsExistFile(PathData::InBundleFolder(VERSION_TIME_NAME));
}

bool GameVersion::IsExistVersionInPersistent() {
  return PersistentFileUtil::IsExistFile(PathData::InBundleFolder(VERSION_NAME));
}

std::string GameVersion::GetResourceVersion() {
  // Also refreshes `resVersionTime`; when the package has no such file, the last known time is
  // returned.
  if (auto time = BuiltinResources::LoadText(kPackagedTime)) SetResVersionTime(std::move(*time));
  return resVersionTime();
}

// Builds a fresh map and leaves `_packaged` alone; a missing file gives an empty map.
Ref<ResMap> GameVersion::GetResourceByVersionTxt() {
  const std::optional<std::string> text = BuiltinResources::LoadText(kPackagedList);
  if (!text) Log::Warning(kNoPackagedList);
  return ConvertResVO(ConvertGameVersionString(text.value_or("")));
}

void GameVersion::GameStartAlertShow(const Value& param) {
  if (param == "checkDll") GameControl::restartApplication();
}

}  // namespace motte
