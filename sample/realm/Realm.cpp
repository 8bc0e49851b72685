/*
 * Answers the commands of a small castle game and keeps its whole state in memory. The constructor
 * fills stock and chat, registers a handler for each command and may start a thread that harvests
 * by the clock. Handlers run on their clients' threads and share level, stock and chat with that
 * thread, so each runs under `_lock`. A reply goes to the client that asked, while chat lines and
 * harvests are pushed to every session.
 */
#include "realm/Realm.h"

#include <fmt/format.h>

#include <array>
#include <condition_variable>

namespace motte::standin {
namespace {

using Json = nlohmann::json;

enum Module { kAccount = 1, kCastle, kRanking, kChat, kWorldMap };

constexpr const char* kPlayerName = "Lady Rowan";
constexpr int kNotEnoughStock = -1;
constexpr int kLordCount = 1000;
constexpr size_t kMostChatLines = 100;

constexpr struct {
  const char* name;
  int64_t atFirst, perSecond;
} kResources[] = {{"wood", 14'200, 7}, {"stone", 9'650, 4}, {"food", 21'480, 9}, {"gold", 1'275, 1}};

constexpr struct {
  const char *from, *text;
} kFirstChat[] = {
    {"Herald", "Welcome to the realm. The [#C1]Harvest Festival[#CEND] has begun."},
    {"Edda Ashford", "Good morning, neighbours! [#1]"},
    {"Corin Greyfell", "Trading [#C2]2,000 food[#CEND] for stone. My walls are more gap than wall."},
    {"Bram Thornby", "[#C3]Raiders at the ford![#CEND] Who rides with me? [#4]"},
    {"云中君", "我带三百骑兵，[#C2]日落之前[#CEND]一定赶到 [#3]"},
    {"Isolde Marsh", R"(Have you seen who leads [#C4][#LINK({"key":"open","params":"ranking"})]the ranking)"
                     "[#LEND][#CEND] now? [#2]"},
    {"Herald", "Say [#C1]/drop[#CEND] and the server hangs up on you, so that you can try reconnecting."},
    {"Herald", R"([#5] Six [#C4][#LINK({"key":"open","params":"heroes"})]heroes[#LEND][#CEND])"
               " have come for the festival."},
};

/// What stands on the world map, by cell. Every other cell is open land.
constexpr struct {
  int x, y;
  int64_t elemId;
  int elemType;
  const char *kind, *name;
} kMapElements[] = {
    {12, 18, 1001, 1, "castle", kPlayerName}, {6, 14, 2001, 2, "house", "Ashford Farm"},
    {10, 26, 2002, 2, "house", "Mill House"}, {5, 11, 3001, 3, "tree", "Old Pine"},
    {9, 29, 3002, 3, "tree", "Old Pine"},     {13, 23, 3003, 3, "tree", "Old Pine"},
    {11, 21, 4001, 4, "monster", "Bog Ogre"},
};

/// A cell key packs x into the upper half and y into the lower: (x << 16) | y.
Json Cell(int key) {
  // Key 786450 is 12 * 65536 + 18, so x is 12 and y is 18, where the castle stands. A negative key
  // gives a negative x, which matches no element.
  const int x = key >> 16, y = key & 0xFFFF;
  for (const auto& element : kMapElements) {
    if (element.x != x || element.y != y) continue;
    return {{"x", x},
            {"y", y},
            {"elemId", element.elemId},
            {"elemType", element.elemType},
            {"width", 1},
            {"height", 1},
            {"content", {{"kind", element.kind}, {"name", element.name}}}};
  }
  return {{"x", x}, {"y", y}, {"elemId", 0}, {"elemType", 0}, {"width", 1}, {"height", 1}};
}

std::string Success(Json body) {
  body["result"] = 0;
  return body.dump();
}

/// The same lords every time, each weaker than the one before.
Json Rival(int index) {
  constexpr std::array kNames{"Edda", "Bram", "Isolde", "Corin", "Maud", "Piers",
                              "Wren", "Hugh", "Sabine", "Odo",   "Ida"};
  constexpr std::array kHouses{"Ashford", "Thornby", "Marsh",    "Greyfell", "Oakes",   "Redwater", "Vane",
                               "Holt",    "Stroud",  "Fairlamb", "Crowe",    "Dunmore", "Pike"};
  constexpr std::array kBanners{"dc5448", "6fa8dc", "7fc276", "b088c8", "e8a04c", "5fc0d0", "e884a8"};
  // The lists hold 11, 13 and 7 entries, which share no factor: a full name comes back after 143
  // lords, and with the same banner only after 1,001, more than the 999 rivals asked for.
  const auto pick = [index](const auto& choices) { return choices[static_cast<size_t>(index) % choices.size()]; };
  return {{"name", fmt::format("{} {}", pick(kNames), pick(kHouses))},
          {"banner", pick(kBanners)},
          {"power", 2'345'678 / (index + 24)}};
}

}  // namespace

Realm::Realm(bool isHarvestAsked) : _isHarvestAsked(isHarvestAsked) {
  // The server already listens by now, so the state is filled before the first handler is
  // registered. A command that comes earlier is answered as unknown.
  for (const auto& resource : kResources) _stock[resource.name] = resource.atFirst;
  for (const auto& [from, text] : kFirstChat) _chat.push_back({{"from", from}, {"text", text}});

  const auto handle = [this](Module module, int cmd, auto handler) {
    _server.On(module, cmd, [this, handler](GameSession& client, const GameRequest& request) {
      // Held until the handler has sent its reply. The server calls handlers without its own lock,
      // so taking that one in here, as `PushToAll` does through `sessions`, cannot deadlock.
      const std::lock_guard lock(_lock);
      (this->*handler)(client, request);
    });
  };
  handle(kAccount, 1, &Realm::LogIn);
  handle(kCastle, 2, &Realm::Upgrade);
  handle(kRanking, 1, &Realm::ListRanking);
  handle(kChat, 1, &Realm::Say);
  handle(kWorldMap, 1, &Realm::MoveMap);
  if (!isHarvestAsked) _harvest = std::jthread([this](const std::stop_token& stop) { HarvestUntil(stop); });
}

void Realm::LogIn(GameSession& client, const GameRequest& request) {
  // Made before its body, so that serverTime in the JSON and the time in the frame are the same
  // stamp.
  GameReply reply = GameReply::To(request);
  reply.body =
      Success({{"name", kPlayerName}, {"serverTime", reply.handledTime}, {"castle", castle()}, {"chat", _chat}});
  client.Send(reply);
}

void Realm::Upgrade(GameSession& client, const GameRequest& request) {
  const Amounts cost = upgradeCost();
  // Each part is checked before one is taken, so a refused upgrade changes nothing. Without
  // harvests, levels 1 and 2 leave 5,200 wood, and level 3 is refused because it costs 27,000.
  if (std::ranges::any_of(cost, [this](const auto& part) { return _stock[part.first] < part.second; })) {
    return client.Send(GameReply::To(request, Json{{"result", kNotEnoughStock}}.dump()));
  }
  for (const auto& [name, amount] : cost) _stock[name] -= amount;
  ++_level;
  client.Send(GameReply::To(request, Success({{"castle", castle()}})));
}

void Realm::ListRanking(GameSession& client, const GameRequest& request) {
  std::vector<Json> rows;
  for (int index = 0; index < kLordCount - 1; ++index) rows.push_back(Rival(index));
  // Rivals come strongest first, so inserting here keeps the order, and a rival of equal power
  // stays ahead. At level 1 the player has 4,200, behind 535 rivals, and gets rank 536.
  const auto firstWeaker = std::ranges::find_if(rows, [this](const Json& row) { return row["power"] < power(); });
  const auto own = rows.insert(firstWeaker, Json{{"name", kPlayerName}, {"banner", "f0be5c"}, {"power", power()}});
  // Ranks are given before the reply is built, so that `own` carries its rank too.
  for (int rank = 1; Json & row : rows) row["rank"] = rank++;

  GameReply reply = GameReply::To(request, Deflate(Success({{"rows", rows}, {"own", *own}})));
  reply.isCompressed = true;
  client.Send(reply);
}

void Realm::Say(GameSession& client, const GameRequest& request) {
  // Bad JSON or a missing text throws, which `GameServer::Serve` turns into the end of this
  // connection.
  const std::string text = Json::parse(request.body).at("text");
  if (text == "/drop") return client.Close();
  if (text == "/harvest" && _isHarvestAsked) return Harvest();

  _chat.push_back({{"from", kPlayerName}, {"text", text}});
  if (_chat.size() > kMostChatLines) _chat.pop_front();
  PushToAll(kChat, 1, {{"line", _chat.back()}});
}

void Realm::MoveMap(GameSession& client, const GameRequest& request) {
  const Json asked = Json::parse(request.body);
  Json cells = Json::array();
  for (const Json& key : asked.at("coordIds")) cells.push_back(Cell(key.get<int32_t>()));
  client.Send(GameReply::To(request, Success({{"k", asked.at("k")}, {"cells", cells}})));
}

void Realm::HarvestUntil(const std::stop_token& stop) {
  std::condition_variable_any pause;
  // The wait gives up the lock, so handlers run in between, and holds it again for each harvest.
  // Nothing notifies `pause`; a stop request ends the wait at once.
  std::unique_lock lock(_lock);
  while (!pause.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) Harvest();
}

// The caller must hold `_lock`.
void Realm::Harvest() {
  for (const auto& resource : kResources) _stock[resource.name] += resource.perSecond;
  PushToAll(kCastle, 1, {{"castle", castle()}});
}

void Realm::PushToAll(int moduleId, int cmd, Json body) const {
  const GameReply message = GameReply::To({.moduleId = moduleId, .cmd = cmd}, Success(std::move(body)));
  // These are shared pointers, so a client that leaves meanwhile stays alive until its send is
  // over.
  for (const auto& session : _server.sessions()) session->Send(message);
}

Realm::Amounts Realm::upgradeCost() const {
  // The cube of the level: 8 at level 2, which makes 8,000 wood and 6,000 stone.
  const int64_t factor = _level * _level * _level;
  return {{"wood", 1'000 * factor}, {"stone", 750 * factor}};
}

int64_t Realm::power() const { return 4'200 * _level * _level; }

Json Realm::castle() const {
  return {{"level", _level}, {"power", power()}, {"stock", _stock}, {"upgradeCost", upgradeCost()}};
}

}  // namespace motte::standin
