/*
 * Checks how push notifications travel from delivery to a receiver. Before registration they are
 * dropped; after it they go to the receiver, or are held while there is none. Setting a receiver
 * hands on the held ones in order, and unregistering clears the token and whatever is held.
 */
#include "host/device/PushNotifications.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(PushNotificationsTest, RegistersAndHandsOnNotificationsHoldingThoseThatComeEarly) {
  Script script;
  script.Run(R"(
    local Push = Host.PushNotifications
    Push.Deliver("ignored", "nobody has registered", "")
    expect(Push.heldCount, 0)

    local tokens = {}
    Push.Register(function(token) tokens[#tokens + 1] = token end)
    Push.Register(function(token) tokens[#tokens + 1] = token end)
    expect(#tokens, 2)
    expect(tokens[1], tokens[2])
    expect(Push.token, tokens[1])
    expect(tokens[1]:match("^desktop%-%x+$") ~= nil, true)

    -- Those that come before a receiver wait for it, in order.
    Push.Deliver("one", "first", '{"id":1}')
    Push.Deliver("two", "second", "")
    expect(Push.heldCount, 2)
    got = {}
    Push.SetReceiver(function(title, body, data) got[#got + 1] = title .. "|" .. body .. "|" .. data end)
    expect(Push.heldCount, 0)
    Push.Deliver("three", "third", "x")
    expect(table.concat(got, ";"), 'one|first|{"id":1};two|second|;three|third|x')

    Push.SetReceiver(nil)
    Push.Deliver("four", "", "")
    expect(Push.heldCount, 1)
    Push.Unregister()
    expect(Push.isRegistered, false)
    expect(Push.token, "")
    expect(Push.heldCount, 0)
  )");

  for (int i = 0; i < PushNotifications::kMaxHeld + 5; ++i) {
    // The script has unregistered, and without this every delivery would be dropped. Registering
    // again in later rounds does not clear what is held.
    PushNotifications::Register(nullptr);
    PushNotifications::Deliver(std::to_string(i), "", "");
  }
  EXPECT_EQ(PushNotifications::heldCount(), PushNotifications::kMaxHeld);
  std::vector<std::string> titles;
  // Hands on the held notifications before it returns, so the titles can be checked at once. Five
  // more than the limit were delivered, so "0" to "4" are gone.
  PushNotifications::SetReceiver(
      [&](const std::string& title, const std::string&, const std::string&) { titles.push_back(title); });
  ASSERT_EQ(titles.size(), size_t{PushNotifications::kMaxHeld});
  EXPECT_EQ(titles.front(), "5");  // the oldest went first
}

}  // namespace
}  // namespace motte::test
