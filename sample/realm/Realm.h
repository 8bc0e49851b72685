#pragma once

#include <deque>
#include <nlohmann/json.hpp>

#include "servers/GameServer.h"

namespace motte::standin {

/// The sample's game server. It knows one player, whom every client plays, and keeps nothing on disk.
///
///     module, command   request   reply, besides "result"
///     1, 1  log in      device    name, serverTime, castle, chat
///     2, 1  harvest               castle; pushed every second, or when asked
///     2, 2  upgrade               castle; the result is -1 when the stock is too small
///     3, 1  ranking               rows, own; compressed
///     4, 1  say         text      line; pushed to all. For the text "/drop" it hangs up instead, and when harvests
///                                 are asked for, "/harvest" harvests.
///     5, 1  map move    k, x, y,  k, cells: one for each key of coordIds, in their order, with x, y, elemId, elemType,
///                       coordIds  width, height and, where something stands, content {kind, name}
class Realm {
 public:
  /// With `isHarvestAsked`, the stock grows only when a player says "/harvest", never by the clock: so a play that
  /// waits for the harvest sees the same numbers every time.
  explicit Realm(bool isHarvestAsked = false);

  int port() const { return _server.port(); }

 private:
  using Json = nlohmann::json;
  using Amounts = std::map<std::string, int64_t>;

  void LogIn(GameSession& client, const GameRequest& request);
  void Upgrade(GameSession& client, const GameRequest& request);
  void ListRanking(GameSession& client, const GameRequest& request);
  void Say(GameSession& client, const GameRequest& request);
  void MoveMap(GameSession& client, const GameRequest& request);
  void HarvestUntil(const std::stop_token& stop);
  void Harvest();

  void PushToAll(int moduleId, int cmd, Json body) const;
  Amounts upgradeCost() const;
  int64_t power() const;
  Json castle() const;

  /// Held by each handler and by the harvest, while they send too: so no client gets an older state after a newer.
  std::mutex _lock;
  bool _isHarvestAsked;
  int64_t _level = 1;
  Amounts _stock;
  std::deque<Json> _chat;

  // Last, so that their threads end before the rest goes.
  GameServer _server;
  std::jthread _harvest;
};

}  // namespace motte::standin
