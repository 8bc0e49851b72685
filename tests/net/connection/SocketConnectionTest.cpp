/*
 * Drives the real SocketConnection against a local GameServer, over links that connect, fail,
 * stall or break. The connection's threads put events and replies in a queue, and nothing reaches
 * the handlers until DispatchResponse runs on the test's thread; the fixture writes what they hear
 * into one list of texts. Tests therefore either wait for the queue to fill, or dispatch until
 * enough has been heard. The connection is a singleton, so the fixture's destructor ends the link
 * before its server goes.
 */
#include <fmt/format.h>
#include <sys/socket.h>

#include "app/commands/AppFrame.h"
#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/files/Files.h"
#include "host/scene/Clock.h"
#include "lib/util/TimeUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "net/connection/SocketConnection.h"
#include "net/connection/SocketRequestManager.h"
#include "net/connection/SocketUtil.h"
#include "net/replies/ProtocolEvent.h"
#include "net/sockets/TcpClient.h"
#include "servers/GameServer.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using namespace std::chrono_literals;
using standin::GameReply;
using standin::GameRequest;
using standin::GameServer;
using standin::GameSession;
using Texts = std::vector<std::string>;

constexpr int kModule = 2;
constexpr int kEcho = 3;
/// The server has no handler for it.
constexpr int kUnknown = 4;
// Has a handler that sends nothing, so its requests stay pending while the link lives.
constexpr int kUnanswered = 5;

void Echo(GameSession& client, const GameRequest& request) { client.Send(GameReply::To(request, request.body)); }

// The temporary server is gone when this returns, so nothing listens on the port and a connection
// is refused.
int ClosedPort() { return GameServer().port(); }

/// Notes the thread that frees it.
struct Witness : Object {
  explicit Witness(std::optional<bool>& note) : freedOnMainThread(note) {}
  ~Witness() override { freedOnMainThread = MainThread::IsCurrent(); }

  // Stays empty while the witness lives, which tells "not freed yet" from "freed on another
  // thread". The optional must outlive the witness.
  std::optional<bool>& freedOnMainThread;
};

class SocketConnectionTest : public Test {
 protected:
  SocketConnectionTest() {
    // Answers with the request's number instead of its body, so a text such as "sn 2 b" shows both
    // the numbering and that the reply found its own client data.
    server.On(kModule, kEcho, [](GameSession& client, const GameRequest& request) {
      client.Send(GameReply::To(request, std::to_string(request.sn)));
    });
    server.On(kModule, kUnanswered, [](auto&&...) {});
    connection.SetSocketEventHandler(
        [this](SocketEvent& event) { heard.push_back(fmt::format("{} {}", event.type, event.errorCodeId)); });
    AppFrame::instance().RegisterReceiver(kModule, kEcho, [this](Instruction& reply) {
      heard.push_back(fmt::format("sn {} {}", reply.serverData.ToString(), reply.clientData().ToString()));
    });
  }
  // False queues no event and true empties the queue, so nothing calls back into the fixture while
  // it is torn down.
  ~SocketConnectionTest() override { connection.Disconnect(false, true); }

  /// Dispatches until that many events and replies have come.
  Texts Hear(size_t count) {
    // One dispatch can hand over more than was asked for. The surplus is returned as well, so an
    // ElementsAre on the result also proves that nothing else was heard.
    EXPECT_TRUE(WaitUntil([&] {
      connection.DispatchResponse();
      return heard.size() >= count;
    }));
    // Leaves the list empty, so the next call counts from zero.
    return std::exchange(heard, {});
  }
  void Connect() {
    connection.Connect("127.0.0.1", server.port());
    ASSERT_THAT(Hear(1), ElementsAre("CONNECT 0"));
  }
  void Send(int cmd, Value clientData = {}, Value body = {}, int duration = 0) {
    connection.SendMsg(
        *New<Instruction>(kModule, cmd, std::move(body), "0", 0, std::move(clientData), false, duration));
  }
  // Accepting runs apart from the client's connect, so the session may appear a little later. The
  // first in the list is taken, which suits a test with a single live link.
  std::shared_ptr<GameSession> ServerSide() {
    EXPECT_TRUE(WaitUntil([&] { return !server.sessions().empty(); }));
    return server.sessions().at(0);
  }
  // Counts without dispatching: the items stay queued, for tests about what happens to undelivered
  // ones.
  void AwaitQueued(int count) {
    ASSERT_TRUE(WaitUntil([&] { return connection.GetResponsesCount() == count; }));
  }
  static std::string Disconnect(int errorId) { return fmt::format("DISCONNECT {}", errorId); }

  GameServer server;
  SocketConnection& connection = SocketConnection::instance();
  LogCapture log;
  Texts heard;
};

TEST_F(SocketConnectionTest, AScriptSendsATableAndGetsItsReply) {
  server.On(7, 8, Echo);
  ServerTimeManager::instance().UpdateTime(1234);
  ScriptRuntime lua;
  lua.Set("port", server.port());
  // The GameLuaCommand is held by no variable when collectgarbage runs, so the handler has to live
  // on through its registration alone. The request goes out from inside the CONNECT event, during
  // a dispatch.
  lua.Run(R"(
    local net, mine = GameFrameWork.Palmoq.SocketConnection.instance, {}
    GameFrameWork.GameLuaCommand(7):LuaRegisterHandler(8, function(reply)
      expect(reply.serverData.name, "城") expect(reply.serverData.count, 3) expect(reply.clientData, mine)
      expect(reply.clientSendTime, 1234) expect(reply.socketClientVO.isShowLoading, true)
      assert(reply.serverDoTime > 0 and net.connected and net.socket.Connected and net.responese.Count == 0)
      done = true
    end, "echo", nil)
    collectgarbage()

    net.socketEventHandler = function(event)
      expect(event.type, GameFrameWork.Palmoq.SocketEvent.CONNECT) expect(event:IsDisconnect(), false)
      GameFrameWork.LuaManager.SimpleInstrSend(7, 8, {name = "城", count = 3}, mine, true, 0)
    end
    net:Connect("127.0.0.1", port)
  )");
  EXPECT_TRUE(WaitUntil([&] {
    connection.DispatchResponse();
    // A failed expect in the handler shows up as a logged dispatch error; stopping on it spares
    // the full wait.
    return lua.Run("return done") == true || log.Count("派发消息错误") > 0;
  }));
  EXPECT_EQ(log.Count("派发消息错误"), 0);
  EXPECT_EQ(log.Count(fmt::format("ipv4 CONNECTING [127.0.0.1:{}] ...", server.port())), 1);
}

TEST_F(SocketConnectionTest, Ipv6) {
  std::optional<GameServer> ipv6;
  try {
    ipv6.emplace(0, GameServer::Family::Ipv6);
  } catch (const std::system_error& failure) {
    // A machine without IPv6 fails to open the server, which says nothing about the connection.
    GTEST_SKIP() << failure.what();
  }
  ipv6->On(kModule, kEcho, Echo);
  connection.Connect("::1", ipv6->port());
  ASSERT_THAT(Hear(1), ElementsAre("CONNECT 0"));
  Send(kEcho, "six");
  // The body sent is empty and comes back as nothing, hence the two spaces.
  EXPECT_THAT(Hear(1), ElementsAre("sn  six"));
  EXPECT_EQ(log.Count("ipv6 CONNECTING [::1:"), 1);
  // This server is a local and goes before the fixture's destructor runs, so the link to it ends
  // here.
  connection.Disconnect(false, true);
}

TEST_F(SocketConnectionTest, ConnectingAgainDropsTheOldLinkSilentlyAndNumbersAfresh) {
  // There is no link yet, so this request is lost and uses up no number: "a" is still number 1.
  Send(kEcho, "dropped");
  Connect();
  Send(kEcho, "a");
  Send(kEcho, "b");
  EXPECT_THAT(Hear(2), ElementsAre("sn 1 a", "sn 2 b"));

  // One whole reply and the first 20 bytes of another. The whole one waits in the queue and the
  // piece in the receive buffer; the next Connect must drop both, or the new link's first frame
  // would be read after stale bytes.
  ServerSide()->SendBytes(GameReply{}.Encode() + GameReply{}.Encode().substr(0, 20));
  AwaitQueued(1);
  Connect();
  Send(kEcho, "c");
  EXPECT_THAT(Hear(1), ElementsAre("sn 1 c"));
  // Once for two connects: the first had no link to drop.
  EXPECT_EQ(log.Count("Socket连接断开 errorId:-1001"), 1);
}

TEST_F(SocketConnectionTest, EveryThirdFailureInARowIsAReconnectFailure) {
  const auto attempt = [&](const char* address, int port) {
    connection.Connect(address, port);
    return Hear(1).at(0);
  };
  const std::string refused = fmt::format("CONNECT_FAIL {}", ECONNREFUSED);
  EXPECT_EQ(attempt("127.0.0.1", ClosedPort()), refused);
  EXPECT_EQ(attempt("", 1), "CONNECT_FAIL -1009");
  // 70000 is above the highest port number, 65535, so the attempt fails with id 0 and not with a
  // system error.
  EXPECT_EQ(attempt("127.0.0.1", 70000), "CONNECT_FAIL 0");
  // For this to be the third in a row, the -1009 result stands outside the count: attempts one,
  // three and four make the row. The two refusals that follow begin a new one.
  EXPECT_EQ(attempt("127.0.0.1", ClosedPort()), fmt::format("RE_CONECT_FAIL {}", ECONNREFUSED));
  EXPECT_EQ(attempt("127.0.0.1", ClosedPort()), refused);
  EXPECT_EQ(attempt("127.0.0.1", ClosedPort()), refused);
  EXPECT_FALSE(connection.socket());

  connection.serverRealIP = "no address";
  EXPECT_EQ(attempt("", server.port()), "CONNECT_FAIL -1009");
  connection.serverRealIP = "127.0.0.1";
  // The address now comes from serverRealIP, which failed with -1009 while it held no valid
  // address.
  EXPECT_EQ(attempt("", server.port()), "CONNECT 0");
  // The success ended the row. Otherwise this would be the third refusal since the last
  // RE_CONECT_FAIL and be reported as one.
  EXPECT_EQ(attempt("", ClosedPort()), refused);
}

TEST_F(SocketConnectionTest, DisconnectKeepsOnlyWhatTheScriptsMustHear) {
  // Leaves a CONNECT event and two replies undelivered. The event has to be queued before the
  // requests are sent, because a request without a link is dropped.
  const auto queueThreeItems = [&] {
    connection.Connect("127.0.0.1", server.port());
    AwaitQueued(1);
    Send(kEcho);
    Send(kEcho);
    AwaitQueued(3);
  };
  queueThreeItems();
  connection.Disconnect(false, true);
  EXPECT_EQ(connection.GetResponsesCount(), 0);

  queueThreeItems();
  connection.Disconnect(true, true, 7);
  // The link is already gone, so a second call adds neither an event nor a log line.
  connection.Disconnect(true, true, 8);
  EXPECT_THAT(Hear(1), ElementsAre("DISCONNECT 7"));
  EXPECT_EQ(log.Count("Socket连接断开 errorId:7"), 1);
  EXPECT_EQ(log.Count("errorId:8"), 0);

  queueThreeItems();
  // With false as the second argument the queue is kept and the DISCONNECT goes behind it: one
  // event, two replies and the new event make four.
  connection.Disconnect(true, false, 9);
  EXPECT_THAT(Hear(4), ElementsAre("CONNECT 0", "sn 1 ", "sn 2 ", "DISCONNECT 9"));
}

TEST_F(SocketConnectionTest, AWaitingProtocolEventOutlivesADisconnect) {
  connection.protocolEventHandler = [&](ProtocolEvent& event) { heard.push_back(event.errorDesc); };
  // Replaces the fixture's receiver with one that cuts the link and empties the queue from inside
  // a dispatch.
  AppFrame::instance().RegisterReceiver(kModule, kEcho, [&](Instruction&) { connection.Disconnect(true, true, 7); });
  Connect();
  for (const int cmd : {kUnknown, kUnknown, kEcho}) Send(cmd);
  // All three must be queued first, so that the failed replies stand ahead of the one whose
  // receiver disconnects.
  AwaitQueued(3);
  EXPECT_THAT(Hear(2), ElementsAre("命令未定义", "DISCONNECT 7"));
}

TEST_F(SocketConnectionTest, APeerThatClosesAtOnceStillGivesBothEvents) {
  for (const auto end : {&GameSession::Close, &GameSession::Reset}) {
    server.OnConnect(end);
    connection.Connect("127.0.0.1", server.port());
    // Waiting for both before dispatching shows that the early end does not swallow the CONNECT
    // event.
    AwaitQueued(2);
    // Either id is accepted for either way of ending.
    EXPECT_THAT(Hear(2), ElementsAre("CONNECT 0", AnyOf(Disconnect(-10013), Disconnect(ECONNRESET))));
  }
}

TEST_F(SocketConnectionTest, EachWayOfBreakingTheLinkHasItsId) {
  // Thirty bytes are less than one frame, so the link ends while the receiver still waits for the
  // rest.
  const std::string half = GameReply{1, kModule, kEcho, "half"}.Encode().substr(0, 30);
  // Bytes that start no frame give -1002. After half a frame the id tells how the peer left: a
  // reset passes on the system's error, an orderly close gives -10013.
  const std::pair<GameServer::RequestHandler, int> cases[] = {
      {[](GameSession& client, auto&) { client.SendBytes("HTTP/1.1 400 Bad Request"); }, -1002},
      {[half](GameSession& client, auto&) { client.SendBytes(half), client.Reset(); }, ECONNRESET},
      {[half](GameSession& client, auto&) { client.SendBytes(half), client.Close(); }, -10013},
  };
  for (const auto& [handler, errorId] : cases) {
    server.On(kModule, kUnanswered, handler);
    Connect();
    Send(kEcho);
    // Shows that the link works, and counts from 1 again, before the handler breaks it.
    EXPECT_THAT(Hear(1), ElementsAre("sn 1 "));
    Send(kUnanswered);
    EXPECT_THAT(Hear(1), ElementsAre(Disconnect(errorId)));
    EXPECT_FALSE(connection.connected() || connection.socket());
  }
}

TEST_F(SocketConnectionTest, ARequestFindsTheThreadsOrTheSocketGone) {
  for (const int errorId : {-10000, -1007}) {
    Connect();
    // Both rounds stop the threads first, so that it is the request that finds the fault and no
    // receive thread reports the closed socket before it. With the socket still open the id is
    // -10000, with it closed -1007.
    Thread::StopAll();
    if (errorId == -1007) connection.socket()->Close();
    Send(kEcho);
    EXPECT_THAT(Hear(1), ElementsAre(Disconnect(errorId)));
    EXPECT_FALSE(connection.connected());
  }
}

TEST_F(SocketConnectionTest, LargeFramesGoOutWholeUnlessTheServerNeverReads) {
  // Two million characters do not fit a single write in general, so the sender has to carry on
  // after partial writes.
  const Value body = ArrayList::Of({std::string(2'000'000, 'x')});
  Connect();
  Send(kEcho, {}, body);
  EXPECT_THAT(Hear(1), ElementsAre("sn 1 "));

  server.OnConnect(&GameSession::StopReading);
  Connect();
  connection.socket()->SetSendTimeout(50ms);
  // Eight frames are some 16 MB, meant to exceed what the socket buffers on both sides hold when
  // the server reads nothing. The send then blocks until its 50 ms are over.
  for (int i = 0; i < 8; ++i) Send(kEcho, {}, body);
  EXPECT_THAT(Hear(1), ElementsAre(Disconnect(ETIMEDOUT)));

  // A send thread that would wait for an hour is woken.
  Connect();
  connection.socket()->SetSendTimeout(1h);
  for (int i = 0; i < 8; ++i) Send(kEcho, {}, body);
  // Gives the send thread time to fill the buffers and block, so that Disconnect meets it in the
  // middle of its wait.
  std::this_thread::sleep_for(200ms);
  connection.Disconnect(true, true, 7);
  EXPECT_THAT(Hear(1), ElementsAre("DISCONNECT 7"));
}

TEST_F(SocketConnectionTest, ALongPauseDropsTheLinkAtTheNextReceive) {
  Clock::Step(0);
  Connect();
  Clock::Step(1000);
  // The pause is counted from here: the 1000 seconds before it do not matter, 180 after it are
  // still accepted, and 181 drop the link at the next receive.
  connection.SetBackType(true);
  // The check that follows a reply is over once the next one has been read.
  const auto exchangeTwo = [&] {
    for (int i = 0; i < 2; ++i) {
      Send(kEcho);
      EXPECT_THAT(Hear(1), ElementsAre(StartsWith("sn")));
    }
  };
  exchangeTwo();
  Clock::Step(180);
  exchangeTwo();
  Clock::Step(1);
  // Its reply has a failed state, for which no handler is set here, so the DISCONNECT is the only
  // text that can be heard.
  Send(kUnknown);
  EXPECT_THAT(Hear(1), ElementsAre("DISCONNECT -10010"));
}

TEST_F(SocketConnectionTest, ClientDataIsAlwaysLetGoAndOnTheMainThread) {
  Connect();
  std::optional<bool> failedState, unframed, unanswered;
  const auto endless = New<ArrayList>();
  // A list that contains itself cannot be written out, so the request fails before it becomes a
  // frame.
  endless->Add(endless);
  Send(kEcho, New<Witness>(unframed), endless);
  // Breaks the cycle of ownership, without which the list would never be freed.
  endless->Clear();
  EXPECT_EQ(unframed, true);
  EXPECT_EQ(log.Count("Socket 发送消息错误: "), 1);

  Send(kUnanswered, New<Witness>(unanswered));
  Send(kUnknown, New<Witness>(failedState));
  Send(kEcho);
  // The echo was sent last, so by the time it is heard the failed reply before it has been handled
  // too.
  Hear(1);
  EXPECT_EQ(failedState, true);
  EXPECT_EQ(unanswered, std::nullopt);

  ServerSide()->Close();
  Hear(1);
  // The pending request's data may be held until the dispatch after the one that delivers
  // DISCONNECT.
  connection.DispatchResponse();
  EXPECT_EQ(unanswered, true);
}

TEST_F(SocketConnectionTest, RequestsAreTimed) {
  SocketRequestManager& requests = SocketRequestManager::instance();
  Connect();
  Send(kUnanswered, {}, {}, -1);
  Send(kUnknown, {}, {}, 2000);
  Send(kEcho, {}, {}, -1);
  Hear(1);
  TimeUtil::unscaledTime = 1.5F;
  // No request has the number 99, so the pending one must keep its time.
  requests.RemoveRequest(99, kModule, kUnanswered);
  // The requests went out at second 0. With -1 an unanswered one waits 5000 ms, of which 1500 have
  // passed; the answered echo below waits no longer. An explicit 2000 holds even after the answer
  // and leaves 500.
  EXPECT_EQ(requests.GetRequestCanSendTime(kModule, kUnanswered, -1), 3500);
  EXPECT_EQ(requests.GetRequestCanSendTime(kModule, kUnanswered, 0), 0);
  EXPECT_EQ(requests.GetRequestCanSendTime(kModule, kUnknown, 2000), 500);
  EXPECT_EQ(requests.GetRequestCanSendTime(kModule, kEcho, -1), 0);
  TimeUtil::unscaledTime = 3;
  // Past the limit the result stays at 0 and does not go negative.
  EXPECT_EQ(requests.GetRequestCanSendTime(kModule, kUnknown, 2000), 0);
}

TEST_F(SocketConnectionTest, AThousandLinksLeaveNothingToTheNext) {
  // Every link is greeted under the number of its first request, so that replies are in flight when it ends.
  server.OnConnect([](GameSession& client) { client.Send({1, kModule, kEcho, "greeting"}); });
  const auto openDescriptors = [] { return Files::ListFiles("/proc/self/fdinfo").size(); };
  const size_t before = openDescriptors();

  for (int round = 0; round < 1000; ++round) {
    connection.Connect("127.0.0.1", server.port());
    // Every fourth round sends without waiting for the link, so its requests and its end can meet
    // a connect still under way. As 4 and 3 share no factor, twelve rounds combine this with each
    // way of ending below.
    if (round % 4 != 0) {
      while (!connection.connected()) std::this_thread::yield();
    }
    for (int i = 0; i < 3; ++i) Send(kEcho, round);
    // Now and then the replies get time to arrive, so that the disconnect also meets a filled
    // queue.
    if (round % 50 == 1) std::this_thread::sleep_for(35ms);
    // Leaves the link for the next Connect to replace.
    if (round % 3 == 0) continue;

    if (round % 3 == 1) {
      connection.Disconnect(false, true);
    } else {
      // The same call from another thread, joined at once so that the checks below see its result.
      std::jthread([&] { connection.Disconnect(false, true); }).join();
    }
    ASSERT_FALSE(connection.connected());
    ASSERT_EQ(connection.GetResponsesCount(), 0);
  }

  connection.Disconnect(false, true);
  // Waited for, since descriptors may be closed a little after the call that ended their link.
  EXPECT_TRUE(WaitUntil([&] { return openDescriptors() <= before; }));
  connection.Connect("127.0.0.1", server.port());
  // The greeting bears number 1 but comes before any request, so it must find no client data left
  // over from an earlier link.
  EXPECT_THAT(Hear(2), ElementsAre("CONNECT 0", "sn greeting "));
  Send(kEcho, "last");
  EXPECT_THAT(Hear(1), ElementsAre("sn 1 last"));
}

TEST_F(SocketConnectionTest, SendErrorsReachTheHandlerUntilItIsCleared) {
  connection.SocketSendError(5);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("SEND_ERROR 5"));

  Connect();
  connection.OnSend(std::async([] { return size_t{1}; }));
  EXPECT_TRUE(connection.connected());
  // A future that holds an exception ends the link with -1003, while the finished one before it
  // changed nothing.
  connection.OnSend(std::async([]() -> size_t { throw Error("lost"); }));
  EXPECT_THAT(Hear(1), ElementsAre("DISCONNECT -1003"));

  connection.ClearEvent();
  connection.SocketSendError(5);
  connection.Disconnect(true, true);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(connection.GetResponsesCount(), 0);
}

/// Takes 10 bytes a call, and receives nothing.
struct NarrowSocket : TcpClient {
  NarrowSocket() : TcpClient(AF_INET) {}

  bool isConnected() const override { return true; }
  size_t Send(std::string_view bytes, const std::stop_token&) override {
    // Frames of one byte choose this failure; the error is no socket error and so has no system
    // code to pass on.
    if (bytes.size() == 1) throw Error("no socket error");
    sent += 10;
    return 10;
  }
  // Idles in short sleeps until the flag is set or a stop is requested, and leaves by the throw in
  // both cases.
  size_t Receive(std::span<char>, const std::stop_token& stop) override {
    while (!failsToReceive && Thread::Sleep(stop, 1ms)) continue;
    throw Error("no socket error");
  }

  std::atomic<int> sent = 0;
  std::atomic<bool> failsToReceive = false;
};

TEST_F(SocketConnectionTest, TheSpareThreadPairDropsTheLinkForItsOwnFailures) {
  SocketUtil& spare = SocketUtil::instance();
  const auto socket = New<NarrowSocket>();
  // The frame is a local passed by address, so it is valid only until the lambda returns.
  const auto send = [&](int size) {
    const SocketSendState frame{.bytes = New<SocketStream>()};
    frame.bytes->InitStream(size);
    spare.SendToSocketSync(&frame);
  };
  // At 10 bytes a call, 1000 bytes take 100 calls and pass, while 1010 would take 101 and fail
  // with -1008.
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { send(1000), send(1010); }, -1008},
      {[&] { send(1); }, -1003},
      {[&] { send(0); }, -1003},
      {[&] { spare.Stop(), send(10); }, -10011},
      {[&] { socket->failsToReceive = true; }, -1004},
  };
  for (const auto& [fail, errorId] : cases) {
    Connect();
    spare.Init(socket);
    spare.Start();
    fail();
    EXPECT_THAT(Hear(1), ElementsAre(Disconnect(errorId)));
    spare.Stop();
  }
  // 1000 bytes from the first frame and 1000 from the 1010 that gave up after 100 calls. The empty
  // frame and the one sent after Stop have added nothing.
  EXPECT_EQ(socket->sent, 2000);
}

}  // namespace
}  // namespace motte::test
