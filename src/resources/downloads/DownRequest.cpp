/*
 * Runs one download as a routine that looks at its transfer once a frame. `StartLoad` launches
 * `WWWDown`, which reports progress, replaces a stalled transfer and ends in `Finish` or `Fail`,
 * unless it is given up. `_curRoutine` holds the running routine's id, and 0 means that there is
 * none to stop.
 */
#include "resources/downloads/DownRequest.h"

#include <fmt/format.h>

#include "host/core/Digest.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/http/HttpRequest.h"
#include "host/http/WebRequest.h"
#include "host/scene/Clock.h"
#include "resources/loading/AssetManager.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

// A stall is more than 10 seconds on the engine's clock and, unless a setting says otherwise, at
// least 3 in real time.
constexpr float kStallSeconds = 10, kLeastRealStallSeconds = 3;
constexpr int kMostRestarts = 2;

}  // namespace

// `fileSize` is read through the member `resVO`, which is declared before it and so already set;
// `record` has been moved from by then.
DownRequest::DownRequest(std::string url, Ref<ResVO> record, CompleteFunction completeFunc, ErrorFunction errorFunc,
                         ProcessFunction processFunc)
    : completeFunction(std::move(completeFunc)),
      errorFunction(std::move(errorFunc)),
      processFunction(std::move(processFunc)),
      requestURL(std::move(url)),
      resVO(std::move(record)),
      fileSize(resVO->size) {
  StartLoad();
}

void DownRequest::StartLoad() {
  Destroy();
  _runner = AssetManager::gameStartMono;
  _curRoutine = _runner->StartRoutine(WWWDown());
}

void DownRequest::Destroy() {
  const RoutineId routine = std::exchange(_curRoutine, 0);
  if (routine != 0 && _runner) _runner->StopRoutine(routine);
}

std::string DownRequest::GetSpeedReport() const {
  return useTime > 0 ? fmt::format("{}_{}", NumberText::Of(useTime), fileSize) : "";
}

Routine DownRequest::WWWDown() {
  // Keeps the request alive until the routine ends, even if a callback drops the last other
  // reference.
  const Ref<DownRequest> self = this;
  Ref<WebRequest> transfer;
  for (bool isFirstLook = true;; isFirstLook = false) {
    if (!transfer) {
      transfer = WebRequest::Get(address());
      useTime = 0;
      _startTime = Clock::unscaledTime();
      RestartStallClock(0);
    }
    co_await Wait::NextFrame();
    if (transfer->isDone()) {
      // A file that arrives within one frame is reported too.
      if (isFirstLook) processFunction(*this, _lastProgress, 1);
      // The progress callback may have called `Destroy`, and then neither `Finish` nor `Fail` may
      // follow.
      if (_curRoutine == 0) co_return;
      break;
    }

    if (!HasStalled(transfer->progress())) {
      processFunction(*this, _lastProgress, 1);
    } else if (_restartTimeCount < kMostRestarts) {
      ++_restartTimeCount;
      // The next pass finds no transfer, so it makes a new one and resets the times; `useTime`
      // thus covers the last attempt alone.
      transfer = nullptr;
    } else {
      RequestErorr timeOut("", "下载超时");
      timeOut.isOverTime = true;
      co_return Fail(timeOut);
    }
  }

  // An empty body counts as a failure even when the transfer reports none.
  if (!transfer->failed() && !transfer->data().empty()) co_return Finish(transfer->TakeData());
  Fail(transfer->error().empty() ? RequestErorr(std::nullopt) : RequestErorr(transfer->error()));
}

std::string DownRequest::address() const {
  if (!resVO->isCustomAsset) return requestURL;
  return requestURL + "?version=" + HttpRequest::Escape(Text::Trim(GameVersion::instance().serverVersionTime()));
}

void DownRequest::RestartStallClock(float progress) {
  _lastProgress = progress;
  _lastUpdateTime = Clock::unscaledTime();
  _silentSince = std::chrono::steady_clock::now();
}

// Progress last seen to change at second 100 is still fine at 110 and too old just after it. A
// change in either direction restarts the clock.
bool DownRequest::HasStalled(float progress) {
  if (progress != _lastProgress) RestartStallClock(progress);
  if (Clock::unscaledTime() - _lastUpdateTime <= kStallSeconds) return false;
  // A stepped clock outruns any server, so the silence must have been a real one too.
  const std::chrono::duration<double> silence = std::chrono::steady_clock::now() - _silentSince;
  return silence.count() >= Settings::Number("download.leastStall", kLeastRealStallSeconds);
}

void DownRequest::Finish(Bytes body) {
  useTime = Clock::unscaledTime() - _startTime;
  // A bundle is checked by the write worker, once it is decoded.
  if (resVO->isCustomAsset && Md5::Of(body) != resVO->md5) return Fail(RequestErorr("", "MD5校验不一致"));
  _model = std::move(body);
  // Cleared before the callback, which may call `StartLoad` or `Destroy`; these would otherwise
  // stop the routine that is still running this code.
  _curRoutine = 0;
  completeFunction(*this);
}

void DownRequest::Fail(const RequestErorr& error) {
  _curRoutine = 0;
  errorFunction(*this, error);
}

}  // namespace motte
