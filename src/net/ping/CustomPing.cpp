/*
 * Runs one series of echo probes against a fixed address and gathers their results. PingManager
 * polls it from its frames: UpdatePing turns a finished probe into a record, ReCreate then
 * replaces the probe, and Destroy reports and hands the records back. Recording has to come first,
 * because a new probe discards the old one's result.
 */
#include "net/ping/CustomPing.h"

#include <algorithm>

#include "host/core/Text.h"
#include "host/scene/Clock.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "net/ping/PingManager.h"
#include "net/sockets/EchoProbe.h"
#include "resources/reporting/BigDataType.h"

namespace motte {

CustomPing::CustomPing(std::string remoteIp) : _ip(std::move(remoteIp)) { StartProbe(); }

// Defined here because the unique_ptr needs the complete EchoProbe, which the header only
// declares.
CustomPing::~CustomPing() = default;

int CustomPing::RoundTripTime() const { return _probe ? _probe->time() : PingVO::kLost; }

bool CustomPing::IsDone() const { return _probe && _probe->isDone(); }

bool CustomPing::isAwaited() const { return _probe && _probe->isAwaited(); }

double CustomPing::TimeSinceCreation() const { return static_cast<double>(Clock::UtcNow().ticks - _startTicks); }

bool CustomPing::UpdatePing() {
  // With steps 3 s apart and a timeout of 5 s, an unanswered probe gives false at about 3 s and is
  // recorded at about 6 s.
  if (!_probe || (!IsDone() && TimeSinceCreation() < PingManager::TIMEOUT)) return false;
  const Ref<PingVO> result = PingManager::instance()->GetPingVO();
  result->ip = _ip;
  result->time = RoundTripTime();
  _results.items.push_back(result);
  return true;
}

void CustomPing::ReCreate() {
  ++_pingTime;
  if (_probe) StartProbe();
}

bool CustomPing::Destroy() {
  _probe.reset();
  if (_results.items.empty()) return true;

  // Holds the manager through the event, whose listeners may destroy the component.
  const Ref<PingManager> manager = &*PingManager::instance();
  std::vector<std::string> times;
  for (const Ref<PingVO>& result : _results.items) times.push_back(result->ToUploadString());
  manager->allPing = Text::Join(times, FENGE);

  const bool isAnswered = !std::ranges::all_of(_results.items, [](const auto& result) { return result->isPingOut(); });
  if (isAnswered) {
    EventManager::instance().SendEvent(
        GameEventType::UPLOAD_INFO, {},
        {BigDataType::PING_TIME, manager->allPing, manager->ipAllString(), _results.items.front()->ip});
  }
  // Comes after the event, since resetting the records clears the ip that the event reads.
  manager->DestroyPingList(&_results);
  return isAnswered;
}

void CustomPing::StartProbe() {
  _probe = std::make_unique<EchoProbe>(_ip);
  _startTicks = Clock::UtcNow().ticks;
}

}  // namespace motte
