#pragma once

#include <string>

#include "host/core/Callback.h"

namespace motte::inline host {

/// The binding to the push-notification service. The desktop has no service: registering gives a token of this
/// installation, and the notifications are the ones that the device side hands in. Main thread only.
class PushNotifications {
 public:
  using TokenReceived = Callback<void(const std::string& token)>;
  using NotificationReceived =
      Callback<void(const std::string& title, const std::string& body, const std::string& data)>;

  /// The most notifications held while nothing receives them; the oldest are dropped beyond it.
  static constexpr int kMaxHeld = 32;

  /// Registers this installation and hands its token to `onToken`, at once on the desktop. Registering again hands
  /// the same token.
  static void Register(TokenReceived onToken);
  /// Stops the notifications: those held are dropped, and later ones are ignored until the next `Register`.
  static void Unregister();
  static bool isRegistered();
  /// Empty while unregistered.
  static std::string token();

  /// Who gets the notifications; none holds them. The held ones go to a new receiver at once, oldest first.
  static void SetReceiver(NotificationReceived receiver);
  /// Called by the device side when a notification comes: `data` is its payload as the sender wrote it. Ignored
  /// while unregistered.
  static void Deliver(const std::string& title, const std::string& body, const std::string& data);
  /// The notifications held for a receiver.
  static int heldCount();
};

}  // namespace motte::inline host
