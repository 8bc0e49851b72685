/*
 * Plays a whole scripted game against a local server and compares everything it prints. The script
 * connects, exchanges a request, loses the link, connects again and restarts the game with a
 * request pending; the second run then sends one more request and ends. The handlers must be
 * registered before Play starts the program, and the port reaches the script as a line put before
 * the story.
 */
#include <fmt/format.h>

#include "servers/GameServer.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using standin::GameReply;
using standin::GameRequest;
using standin::GameSession;

// The counter in LocalData survives the restart and picks the branch: run 1 goes on to
// RestartGame, run 2 returns after one reply. It also travels as at.y, so the echoed body shows
// which run sent it. hear() clears the last event before it waits, so each wait needs a new one.
constexpr std::string_view kStory = R"(
  local store, net = GameFrameWork.LocalData.instance, GameFrameWork.Palmoq.SocketConnection.instance
  local run = (store:GetData("run") or 0) + 1
  store:SetData("run", run)
  assert(not net.connected and net.GetResponsesCount == 0)

  local ECHO, HANG_UP, SILENCE = 1, 2, 3
  local heard
  local function hear()
    heard = nil
    print(await(function() return heard end))
  end
  local function send(cmd, data, clientData) GameFrameWork.LuaManager.SimpleInstrSend(7, cmd, data, clientData) end
  local function connect() net:Connect("127.0.0.1", port) hear() end

  function Data.WaitingPanelManager:Open(_, key) print("open " .. key) end
  function Data.WaitingPanelManager:Close(key) print("close " .. key) end
  net.socketEventHandler = function(event) heard = event.type .. " " .. event.errorCodeId end
  local city = GameFrameWork.GameLuaCommand(7)
  city:LuaRegisterHandler(ECHO, function(reply)
    local body = reply.serverData
    heard = ("request %d: %s %d for %s"):format(body.sn, body.got.name, body.got.at.y, reply.clientData.owner)
  end, "echo", nil)
  city:LuaRegisterHandler(HANG_UP, nil, "hang up", nil)
  city:LuaRegisterHandler(SILENCE, nil, "silence", nil)

  connect()
  local farm = {name = "农场", at = {x = 4, y = run}}
  if run == 2 then
    GameFrameWork.AppFrame.instance:SimpleInstrSend(7, ECHO, farm, {owner = "run 2"})
    return hear()
  end
  send(ECHO, farm, {owner = "run 1"}) hear()

  send(HANG_UP) hear()
  connect()
  send(SILENCE, {}, {owner = "nobody"})
  GameManager.instance:RestartGame()
  forever()
)";

TEST(OnlineGameTest, AScriptTalksToTheServerLosesItAndRestartsWhileConnected) {
  standin::GameServer server;
  server.On(7, 1, [](GameSession& client, const GameRequest& request) {
    // The request's body goes in unquoted and must be JSON itself; the doubled braces are fmt's
    // escape for single ones.
    client.Send(GameReply::To(request, fmt::format(R"({{"sn":{},"got":{}}})", request.sn, request.body)));
  });
  server.On(7, 2, [](GameSession& client, const GameRequest&) { client.Close(); });
  // Answering nothing keeps the request pending, with its panel open, when the game restarts.
  server.On(7, 3, [](GameSession&, const GameRequest&) {});

  const Program::Outcome outcome = ScriptedGame(fmt::format("local port = {} {}", server.port(), kStory)).Play();
  EXPECT_THAT(outcome, EndsWell());
  // Both runs print "request 1" since each new link numbers its requests from 1. Commands 2 and 3
  // get no close line, as no reply to them arrives.
  EXPECT_EQ(outcome.out,
            "CONNECT 0\nopen CommandWait_7_1\nclose CommandWait_7_1\nrequest 1: 农场 1 for run 1\n"
            "open CommandWait_7_2\nDISCONNECT -10013\n"
            "CONNECT 0\nopen CommandWait_7_3\n"
            "CONNECT 0\nopen CommandWait_7_1\nclose CommandWait_7_1\nrequest 1: 农场 2 for run 2\n");
}

}  // namespace
}  // namespace motte::test
