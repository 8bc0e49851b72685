/*
 * Turns tables into beacons and posts them as form data from a background thread. `Send` completes
 * the head, which names device and app, converts the table on the main thread and queues the
 * result; `ThreadHandler` takes one beacon per round and `Post` sends it. The two threads share
 * the queue and `_headInfo`, the latter under `_headLock`. `StopThread` is final: later calls to
 * `Send` do nothing.
 */
#include "resources/reporting/BigDataManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/http/HttpStream.h"
#include "lib/convert/JsonText.h"
#include "platform/PlatformManager.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

// Repeats come on top of the first post, so a beacon is posted at most four times.
constexpr int kMostRepeats = 3;
constexpr std::chrono::milliseconds kPauseWithBacklog(500);
constexpr std::chrono::milliseconds kPauseWhenIdle(1300);

/// Empty when no server is set.
std::string BeaconUrl() {
  const std::string host = Settings::Text("report.host");
  if (host.empty()) return {};
  return fmt::format("{}{}/log/", Text::Contains(host, "://") ? "" : "https://", host);
}

}  // namespace

BigDataManager::BigDataManager()
    : _url(BeaconUrl()),
      _deviceId(PlatformManager::instance().getHardWareUniqueCode()),
      _appVersionCode(PlatformManager::instance().GetAppPackageVersion()),
      _packageName(PlatformManager::instance().GetAppPackageName()) {}

void BigDataManager::Send(const Hashtable& map) {
  if (_url.empty() || _isEnd) return;
  if (!RefreshHeadInfo()) return Log::Info("BigDataManager.send deviceId  get null. give up send");

  std::optional<Beacon> beacon = ToBeacon(map);
  if (!beacon) return;
  // Queued before the thread is started, so that its first round already finds the beacon.
  _sendQueue.Push(std::move(*beacon));
  if (CheckThreadState(_thread) != ThreadState::Running) {
    _thread.Start("beacons", [this](const std::stop_token& stop) { ThreadHandler(stop); });
  }
}

void BigDataManager::SendSetupRegisterData(int progress, std::string_view name) {
  Send(*Hashtable::Of({{"progress", std::to_string(progress)}, {"name", name}, {"type", "16"}}));
}

void BigDataManager::StopThread() {
  // Without this flag, the next `Send` would find no running thread and start one again.
  _isEnd = true;
  _thread.Stop();
  _sendQueue.Clear();
}

BigDataManager::ThreadState BigDataManager::CheckThreadState(const Thread& thread) {
  return thread.isRunning() ? ThreadState::Running : ThreadState::Stopped;
}

bool BigDataManager::BigDataManagerCheckValidationResult(const Value& /*sender*/, const Value& /*certificate*/,
                                                         const Value& /*chain*/, int errors) {
  return errors == 0;
}

void BigDataManager::CreatePostHttpResponse(const std::string& url, const Hashtable& parameters) {
  // The head is the one that an earlier `Send` built, as nothing here refreshes it. The empty stop
  // token can never ask for a stop.
  if (const std::optional<Beacon> beacon = ToBeacon(parameters)) Post(url, *beacon, {});
}

std::optional<BigDataManager::Beacon> BigDataManager::ToBeacon(const Hashtable& map) {
  // A "count" of 0 says that the beacon has been posted once before.
  int repeatsLeft = kMostRepeats;
  if (map.ContainsKey("count")) {
    const Value count = map.Get("count");
    if (count.kind() != Value::Kind::Int32) return std::nullopt;
    // Without a count 3 repeats are left. A count of 0 leaves 3 - 1 = 2, and 2 or more leaves 3 -
    // 3 = 0; a negative count is taken as -1 and leaves all 3. The clamp keeps the result from 0
    // to 3, so `Post` makes at least one attempt.
    repeatsLeft -= std::clamp(count.AsInt32(), -1, kMostRepeats - 1) + 1;
  }

  const auto info = New<Hashtable>();
  for (const auto& [key, value] : map) {
    // The type travels as a form field of its own and the count only sets the repeats, so neither
    // belongs in the content.
    if (key != "type" && key != "count") info->Set(key, value);
  }
  return Beacon{map.Get("type").ToString(), JsonText::Write(info), repeatsLeft};
}

bool BigDataManager::RefreshHeadInfo() {
  PlatformManager& platform = PlatformManager::instance();
  // Tested before the gaps are filled, so the call that obtains the last value still builds the
  // head. The game version and ad id start out empty, which makes the first call build it too.
  // Until all three are known, each call asks again for those that are missing.
  const bool wasComplete = !_gameVersionCode.empty() && !_adId.empty() && !_deviceId.empty();
  if (wasComplete) return true;

  if (_gameVersionCode.empty()) _gameVersionCode = GameVersion::instance().curVersionTime();
  if (_adId.empty()) _adId = platform.GetAdId();
  if (_deviceId.empty()) _deviceId = platform.getHardWareUniqueCode();
  // Only the device id is required; an empty ad id or game version still goes out.
  if (_deviceId.empty()) return false;

  const std::string json = JsonText::Write(Hashtable::Of({{"deviceId", _deviceId},
                                                          {"appVersion", _appVersionCode},
                                                          {"gameVersion", _gameVersionCode},
                                                          {"packageName", _packageName},
                                                          {"adId", _adId},
                                                          {"gameId", GAME_ID}}));
  const std::lock_guard lock(_headLock);
  _headInfo = fmt::format("headInfo={}&", json);
  return true;
}

void BigDataManager::ThreadHandler(const std::stop_token& stop) {
  // `continue` in a do-while loop jumps to the condition, so a failed post is followed by the
  // pause as well, and a stop request is still noticed there.
  do {
    if (const std::optional<Beacon> beacon = _sendQueue.TryPop()) {
      try {
        Post(_url, *beacon, stop);
      } catch (const Error&) {
        // The beacon is lost, which is nothing that the player should hear of.
        continue;
      }
    }
  } while (Thread::Sleep(stop, _sendQueue.empty() ? kPauseWhenIdle : kPauseWithBacklog));
}

void BigDataManager::Post(const std::string& url, const Beacon& beacon, const std::stop_token& stop) {
  HttpRequest request{.url = url,
                      .method = HttpRequest::Method::Post,
                      .contentType = std::string(HttpRequest::kUrlEncodedForm),
                      .useHttp10 = true};
  // Only a status other than 200 leads to a repeat. An `Error` leaves the loop at once and gives
  // up the remaining repeats.
  for (int post = 0; post <= beacon.repeatsLeft; ++post) {
    {
      // Held just while the body is built. Keeping it during the request would make the main
      // thread wait for the network in `RefreshHeadInfo`.
      const std::lock_guard lock(_headLock);
      // The server reads the JSON texts as they are, so nothing is percent-encoded.
      request.body = fmt::format("{}dataType={}&info={}", _headInfo, beacon.code, beacon.info);
    }
    if (HttpStream(request, stop).status() == 200) return;
  }
}

}  // namespace motte
