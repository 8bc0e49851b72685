#include "resources/update/ResManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "lib/control/GameControl.h"
#include "lib/timers/vp_Timer.h"
#include "lib/util/PredefineUtil.h"
#include "resources/downloads/AsynErrorVO.h"
#include "resources/downloads/AsynProgressVO.h"
#include "resources/downloads/DownQueuest.h"
#include "resources/loading/AssetManager.h"
#include "resources/localization/XLocalizationManager.h"
#include "resources/update/ResUpdate.h"
#include "resources/update/VersionFetch.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// In seconds of game time.
constexpr float kCompletionDelay = 2;

bool CanUpdateFrom(std::string_view resIP) { return !PredefineUtil::IS_RESOURCES() && !resIP.empty(); }

std::string TimeAddress(std::string resIP) { return resIP.append(GameVersion::VERSION_TIME_NAME); }

}  // namespace

void ResManager::Init() {
  if (_downQueuest) _downQueuest->Destroy();
  _completeBack = nullptr;
  _processBack = nullptr;
  _errorBack = nullptr;
  // A check whose routine ended with the boot object must not answer the next start.
  _checkCompleteAction = nullptr;
  _errorAction = nullptr;
  _checkUrl.clear();
  _list.clear();
  _curUpdateResNum = _totalUpdateResNum = 0;
}

void ResManager::CheckServerVersion(std::string resIP, CheckAction completeAction, CheckErrorAction errorAction) {
  if (!CanUpdateFrom(resIP)) return completeAction(false, 0);
  _checkCompleteAction = std::move(completeAction);
  _errorAction = std::move(errorAction);
  _checkUrl = TimeAddress(resIP);
  resIPAddress = std::move(resIP);
  AssetManager::gameStartMono->StartRoutine(CheckWWWVersionTime());
}

Routine ResManager::CheckWWWVersionTime() {
  const VersionFetch fetch(_checkUrl);
  co_await fetch.Done();

  // They are taken first, since they may start the next check.
  const CheckAction completeAction = std::exchange(_checkCompleteAction, nullptr);
  const CheckErrorAction errorAction = std::exchange(_errorAction, nullptr);
  _checkUrl.clear();
  if (fetch.failed()) co_return errorAction(fetch.Failure(VersionFetch::kTimePrefix));
  completeAction(ResUpdate::IsWanted(fetch.text()), 0);
}

void ResManager::HasServerResfresh(std::string resIP, CheckAction action) {
  if (!CanUpdateFrom(resIP)) return action(false, 0);
  resIPAddress = resIP;
  ResUpdate::instance().GetServerVersionTime(
      TimeAddress(resIP), {this, [=, this](const std::string& time) { OnServerVersionTime(resIP, action, time); }});
}

void ResManager::OnServerVersionTime(const std::string& resIP, const CheckAction& action, const std::string& time) {
  if (!time.empty()) GameVersion::instance().SetServerVersionTime(time);
  if (!ResUpdate::IsWanted(time)) return action(false, 0);

  const auto answer = [this, action](const std::vector<Ref<ResVO>>& list) {
    _list = list;
    int64_t size = 0;
    for (const Ref<ResVO>& record : _list) size += record->size;
    action(true, size);
  };
  ResUpdate::instance().GetServerVersion(resIP + std::string(GameVersion::VERSION_NAME), {this, answer});
}

void ResManager::StartVersionResfresh(std::string resIP, Action completeBack, ProcessBack processBack,
                                      ErrorBack errorBack) {
  if (_downQueuest) _downQueuest->Destroy();
  resIPAddress = std::move(resIP);
  _completeBack = std::move(completeBack);
  _processBack = std::move(processBack);
  _errorBack = std::move(errorBack);

  if (!CanUpdateFrom(resIPAddress) || !ResUpdate::IsWanted(GameVersion::instance().serverVersionTime())) {
    return _completeBack();
  }
  try {
    ResUpdate::instance().HotUpdateStart();
  } catch (const Error& failure) {
    return ReportFailure(resIPAddress, failure.message());
  }
  if (_list.empty()) {
    if (EndUpdate()) _completeBack();
    return;
  }
  _curUpdateResNum = 0;
  _totalUpdateResNum = static_cast<int>(_list.size());
  _downQueuest = New<DownQueuest>();
  _downQueuest->OnStartDownAssets(resIPAddress, _list, {this, &ResManager::OnFileComplete},
                                  {this, &ResManager::OnFileProgress}, {this, &ResManager::OnFileError});
}

void ResManager::OnFileComplete(const Ref<ResCompleteVO>& complete, const Ref<DownRequest>& /*request*/) {
  ++_curUpdateResNum;
  if (complete->isEnd && EndUpdate() && _completeBack) vp_Timer::In(kCompletionDelay, _completeBack);
}

void ResManager::OnFileProgress(DownRequest& /*request*/, float value, int size) const {
  const auto progress = New<AsynProgressVO>();
  progress->curAsynCompleteProgress = value;
  progress->curAsynTotalProgress = static_cast<float>(size);
  progress->curCompleteAsynNum = _curUpdateResNum;
  progress->allAsynNum = _totalUpdateResNum;
  _processBack(progress);
}

void ResManager::OnFileError(DownRequest& request, const RequestErorr& error) const {
  ReportFailure(request.requestURL, error.error());
}

bool ResManager::EndUpdate() {
  try {
    ResUpdate::instance().HotUpdateEnd();
  } catch (const Error& failure) {
    ReportFailure(resIPAddress, failure.message());
    return false;
  }
  _list.clear();
  return true;
}

void ResManager::ReportFailure(std::string_view url, std::string_view reason) const {
  _errorBack(New<AsynErrorVO>(fmt::format("热更新资源下载失败：{},error:{}", url, reason)));
  XLocalizationManager& texts = XLocalizationManager::instance();
  GameControl::alert(texts.GetResourcesLanguage("hotUpdateError"), texts.GetResourcesLanguage("loading5"),
                     [](const Value&) { GameControl::restart(); }, {});
}

}  // namespace motte
