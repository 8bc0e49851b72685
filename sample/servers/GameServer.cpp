/*
 * Accepts clients on one thread and serves each on a thread of its own, which reads requests and
 * calls the handler registered for their module and command. `_lock` guards the handlers and the
 * list of clients, but is released before a handler runs, so handlers may call the server's
 * members. Destruction ends the accepting first and the clients after it.
 */
#include "servers/GameServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace motte::standin {
namespace {

constexpr int kOn = 1;

/// Fills in the port that was granted.
template <class Address>
bool Listen(int listener, Address& address) {
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The chain stops at the first failure, which leaves its errno for the constructor. The last
  // call writes the real port back into `address`.
  return listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn) == 0 &&
         bind(listener, generic, size) == 0 && listen(listener, SOMAXCONN) == 0 &&
         getsockname(listener, generic, &size) == 0;
}

}  // namespace

GameServer::GameServer(int port, Family family)
    : _listener(socket(family == Family::Ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const in_port_t wanted = htons(static_cast<uint16_t>(port));
  sockaddr_in ipv4{.sin_family = AF_INET, .sin_port = wanted, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  sockaddr_in6 ipv6{.sin6_family = AF_INET6, .sin6_port = wanted, .sin6_addr = in6addr_loopback};
  if (!(family == Family::Ipv6 ? Listen(_listener, ipv6) : Listen(_listener, ipv4))) {
    // Saved first, because `close` may change errno.
    const int error = errno;
    if (_listener >= 0) close(_listener);
    throw std::system_error(error, std::system_category(),
                            fmt::format("The game server cannot listen on port {}", port));
  }
  _port = ntohs(family == Family::Ipv6 ? ipv6.sin6_port : ipv4.sin_port);
  _acceptor = std::jthread([this](const std::stop_token& stop) { AcceptClients(stop); });
}

GameServer::~GameServer() {
  // The stop is requested before the shutdown wakes `accept4`, so the loop sees it at its next
  // check. The listener is closed only after the join, when nobody can still be accepting on its
  // number.
  _acceptor.request_stop();
  shutdown(_listener, SHUT_RDWR);
  _acceptor.join();
  close(_listener);
  // With the acceptor gone, nobody else changes the list, so no lock is needed. Holding it through
  // the joins would block a handler that calls `sessions`. All sessions are closed first, so that
  // they end side by side.
  for (Client& client : _clients) client.session->Close();
  for (Client& client : _clients) client.thread.join();
}

void GameServer::On(int moduleId, int cmd, RequestHandler handler) {
  const std::lock_guard lock(_lock);
  _handlers[{moduleId, cmd}] = std::move(handler);
}

void GameServer::OnConnect(ConnectHandler handler) {
  const std::lock_guard lock(_lock);
  _onConnect = std::move(handler);
}

std::vector<std::shared_ptr<GameSession>> GameServer::sessions() const {
  const std::lock_guard lock(_lock);
  std::vector<std::shared_ptr<GameSession>> connected;
  for (const Client& client : _clients) {
    if (!client.isGone) connected.push_back(client.session);
  }
  return connected;
}

void GameServer::AcceptClients(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) continue;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);

    const std::lock_guard lock(_lock);
    // Removing a client joins its thread. That is short and needs no lock, since setting `isGone`
    // is the last thing the thread does. The others keep their `Client` references, because a list
    // does not move its elements.
    _clients.remove_if([](const Client& client) { return client.isGone.load(); });
    Client& client = _clients.emplace_back();
    client.session = std::make_shared<GameSession>(socket);
    client.thread = std::jthread([this, &client] {
      Serve(*client.session);
      client.isGone = true;
    });
  }
}

void GameServer::Serve(GameSession& session) const {
  std::unique_lock lock(_lock);
  const ConnectHandler onConnect = _onConnect;
  lock.unlock();
  // An exception that left the thread would end the whole process.
  try {
    if (onConnect) onConnect(session);
    session.ReadRequests([&](const GameRequest& request) { Answer(session, request); });
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Game server: {}\n", failure.what());
  }
  session.ReleaseSocket();
}

void GameServer::Answer(GameSession& session, const GameRequest& request) const {
  if (!request.hasValidChecksum) return session.Send(GameReply::To(request, {}, GameReply::kBadChecksum));

  std::unique_lock lock(_lock);
  const auto found = _handlers.find({request.moduleId, request.cmd});
  // A copy, so that `On` may replace the handler while this one still runs.
  const RequestHandler handler = found == _handlers.end() ? nullptr : found->second;
  lock.unlock();

  if (handler) {
    handler(session, request);
  } else {
    session.Send(GameReply::To(request, {}, GameReply::kUnknownCommand));
  }
}

}  // namespace motte::standin
