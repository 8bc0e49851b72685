#include "resources/update/ResUpdate.h"

#include "host/core/Error.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/update/VersionFetch.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

constexpr std::string_view kUnknownHost = "Unable to resolve host", kSilentHost = "Connection time out";

struct ErrorCode {
  std::string_view phrase, code;
};

/// Scripts get the code of the first phrase that the failure holds, or else the failure itself.
void RaiseUpdateError(std::string_view failure, std::initializer_list<ErrorCode> codes = {}) {
  const auto* match =
      std::ranges::find_if(codes, [&](ErrorCode known) { return Text::Contains(failure, known.phrase); });
  EventManager::instance().SendEvent(GameEventType::GAME_UPDATE_ERROR, {},
                                     {match == codes.end() ? failure : match->code});
}

}  // namespace

void ResUpdate::Init() {
  _resList.clear();
  _delList.clear();
  _checkedTime.reset();
  _resText.SetData({});
}

bool ResUpdate::SaveVersionFile(bool isRightNow) {
  if (!isRightNow) {
    DecompressionAndWriteFileUtil::instance().AddVersionSave(_resText.text());
    return true;
  }
  const std::lock_guard lock(_saveLock);
  return WriteVersionText(_resText.text());
}

bool ResUpdate::WriteVersionText(std::string_view text) {
  const std::lock_guard lock(_saveLock);
  return PersistentFileUtil::RewriteTextFile(PathData::InBundleFolder(GameVersion::VERSION_NAME), text);
}

void ResUpdate::UpdateCurVersioConfig() { GameVersion::instance().InitCurVersionVO(_resText.text()); }

void ResUpdate::GetServerVersionTime(std::string url, TimeReceiver completeFunc) {
  if (url.empty()) return completeFunc({});
  _serverVersionTimeUrl = std::move(url);
  _completeServerVersion = std::move(completeFunc);
  AssetManager::gameStartMono->StartRoutine(WWWVersionTime());
}

Routine ResUpdate::WWWVersionTime() {
  const VersionFetch fetch(_serverVersionTimeUrl);
  co_await fetch.Done();
  if (!fetch.failed()) co_return _completeServerVersion(fetch.text());
  RaiseUpdateError(fetch.Failure(VersionFetch::kTimePrefix), {{kUnknownHost, "-10"}, {kSilentHost, "-9"}});
}

void ResUpdate::GetServerVersion(std::string path, ListReceiver back) {
  if (_serverVersionTimeUrl.empty()) return back({});
  _serverVersionPath = std::move(path);
  _serverVersionPathBack = std::move(back);
  AssetManager::gameStartMono->StartRoutine(WWWServerVersion());
}

Routine ResUpdate::WWWServerVersion() {
  const std::string time = GameVersion::instance().serverVersionTime();
  const VersionFetch fetch(
      Text::Replace(_serverVersionPath, ".txt", fmt::format("_{}.txt", GameVersion::vesionForNum(time))));
  co_await fetch.Done();
  if (fetch.failed()) co_return RaiseUpdateError(fetch.Failure(VersionFetch::kListPrefix), {{kUnknownHost, "-11"}});

  try {
    TakeServerList(fetch.text(), time);
  } catch (const Error& failure) {
    co_return RaiseUpdateError(std::string(VersionFetch::kListPrefix) + failure.message());
  }
  _serverVersionPathBack(_resList);
}

}  // namespace motte
