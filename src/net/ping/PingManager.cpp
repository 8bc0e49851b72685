/*
 * Steps through series of probes from the frame callback and recycles their records. StartGetIp
 * supplies the address; OnFrame then creates a series on one step and advances it on later ones. A
 * finished series is dropped, so that a later step starts another.
 */
#include "net/ping/PingManager.h"

#include "host/core/Text.h"
#include "host/core/Thread.h"
#include "host/scene/Clock.h"
#include "net/sockets/IpAddress.h"

namespace motte {
namespace {

// The first probe is not a restart, so the last record is made when pingTime is 90, which gives 91
// in all.
constexpr int kRestartsPerSeries = 90;

}  // namespace

void PingManager::StartGetIp(const std::string& serverIp) {
  // Zero makes the next frame take a step at once, even when the address is already known.
  _lastStepTicks = 0;
  if (!_ip.empty()) return;

  _allIps.clear();
  for (const IpAddress& address : IpAddress::Resolve(serverIp)) {
    _allIps.push_back(address.ToString());
    if (_ip.empty() && !address.isIpv6()) _ip = _allIps.back();
  }
}

Ref<PingVO> PingManager::GetPingVO() {
  if (cacheList->items.empty()) return New<PingVO>();
  Ref<PingVO> spare = cacheList->items.front();
  cacheList->RemoveAt(0);
  return spare;
}

void PingManager::DestroyPingList(const Ref<PingList>& list) {
  for (const Ref<PingVO>& record : std::exchange(list->items, {})) {
    record->Init();
    cacheList->items.push_back(record);
  }
}

std::string PingManager::ipAllString() const { return Text::Join(_allIps, CustomPing::FENGE); }

void PingManager::OnFrame() {
  if (_series && _series->isAwaited()) MainThread::NoteWaiting();
  const int64_t now = Clock::UtcNow().ticks;
  if (static_cast<double>(now - _lastStepTicks) < updateTime) return;
  _lastStepTicks = now;

  if (_series) {
    AdvanceSeries();
  } else if (!_ip.empty()) {
    _series = std::make_unique<CustomPing>(_ip);
  }
}

void PingManager::AdvanceSeries() {
  if (!_series->UpdatePing()) return;
  if (_series->pingTime() < kRestartsPerSeries) return _series->ReCreate();

  // Taken out first, since whoever hears the report may destroy this component.
  const std::unique_ptr<CustomPing> finished = std::move(_series);
  // The new address serves the next series, and StartGetIp won't replace it, as _ip is not empty.
  if (!finished->Destroy() && !_extraIp.empty()) _ip = _extraIp;
}

}  // namespace motte
