#include "host/device/PushNotifications.h"

#include <deque>

#include "host/core/Digest.h"
#include "host/core/Object.h"
#include "host/device/DeviceInfo.h"

namespace motte::inline host {
namespace {

struct Notification {
  std::string title, body, data;
};

struct PushState {
  std::string token;
  PushNotifications::NotificationReceived receiver;
  std::deque<Notification> held;
};

PushState& State() { return Singleton<PushState>(); }

/// Stable for one application on one machine, and telling neither apart to whoever reads it.
std::string InstallationToken() {
  return "desktop-" + Md5::Of(DeviceInfo::appIdentifier() + '\n' + DeviceInfo::name() + '\n' + DeviceInfo::model());
}

}  // namespace

void PushNotifications::Register(TokenReceived onToken) {
  PushState& state = State();
  if (state.token.empty()) state.token = InstallationToken();
  if (onToken) onToken(state.token);
}

void PushNotifications::Unregister() {
  State().token.clear();
  State().held.clear();
}

bool PushNotifications::isRegistered() { return !State().token.empty(); }

std::string PushNotifications::token() { return State().token; }

void PushNotifications::SetReceiver(NotificationReceived receiver) {
  PushState& state = State();
  state.receiver = std::move(receiver);
  // A receiver may change the receiver or deliver more; each notification is taken off before it is handed on.
  while (state.receiver && !state.held.empty()) {
    const Notification next = std::move(state.held.front());
    state.held.pop_front();
    state.receiver(next.title, next.body, next.data);
  }
}

void PushNotifications::Deliver(const std::string& title, const std::string& body, const std::string& data) {
  PushState& state = State();
  if (state.token.empty()) return;
  if (state.receiver) return state.receiver(title, body, data);
  state.held.push_back({title, body, data});
  if (state.held.size() > kMaxHeld) state.held.pop_front();
}

int PushNotifications::heldCount() { return static_cast<int>(State().held.size()); }

}  // namespace motte::inline host
