#pragma once

#include <list>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "servers/GameSession.h"

namespace motte::standin {

/// A game server on the loopback interface, whose replies come from handlers. Each client has a thread, on which its
/// handlers run. Any thread may call the members.
///
///     server.On(2, 3, [](GameSession& client, const GameRequest& request) {
///       client.Send(GameReply::To(request, R"({"result":0})"));
///     });
///
/// A request with a wrong checksum, or without a handler, is answered with the state that says so. Bytes that are no
/// request, and a handler that throws, end the connection.
class GameServer {
 public:
  enum class Family { Ipv4, Ipv6 };
  using RequestHandler = std::function<void(GameSession&, const GameRequest&)>;
  using ConnectHandler = std::function<void(GameSession&)>;

  /// Listens at once; with the port 0, on any free one. Throws std::system_error when it cannot.
  explicit GameServer(int port = 0, Family family = Family::Ipv4);
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;
  /// Closes every connection and waits for the handlers.
  ~GameServer();

  int port() const { return _port; }

  /// It replaces the command's earlier handler.
  void On(int moduleId, int cmd, RequestHandler handler);
  /// Runs for each new client, before its first request is read.
  void OnConnect(ConnectHandler handler);
  /// The clients that are connected now, oldest first.
  std::vector<std::shared_ptr<GameSession>> sessions() const;

 private:
  struct Client {
    std::shared_ptr<GameSession> session;
    std::atomic<bool> isGone = false;
    std::jthread thread;
  };

  void AcceptClients(const std::stop_token& stop);
  void Serve(GameSession& session) const;
  void Answer(GameSession& session, const GameRequest& request) const;

  int _listener;
  int _port = 0;
  mutable std::mutex _lock;
  std::map<std::pair<int, int>, RequestHandler> _handlers;
  ConnectHandler _onConnect;
  std::list<Client> _clients;
  std::jthread _acceptor;
};

}  // namespace motte::standin
