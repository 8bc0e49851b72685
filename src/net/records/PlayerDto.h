/*
 * Holds a player's state as plain fields that start at zero or empty, and copies some of them into
 * a hash table. DescribeNetRecords names each field, so one added here needs an entry there to be
 * filled by name, and one in getMap only if readers of the table want it. PlayerResultDto nests
 * that table under "content".
 */
#pragma once

#include "host/core/List.h"
#include "net/records/KingInfo.h"

namespace motte {

/// A player as the game server describes one.
class PlayerDto : public Object {
 public:
  /// Only the identity, the five basic resources and `kingInfo`.
  Ref<Hashtable> getMap() const {
    // kingInfo is dereferenced here, so it must not be null; its table goes in, not the record
    // itself.
    return Hashtable::Of({{"playerId", playerId},
                          {"playerName", playerName},
                          {"headId", headId},
                          {"frameId", frameId},
                          {"headUrl", headUrl},
                          {"sceneServer", sceneServer},
                          {"roleServer", roleServer},
                          {"food", food},
                          {"wood", wood},
                          {"stone", stone},
                          {"mine", mine},
                          {"gold", gold},
                          {"kingInfo", kingInfo->getMap()}});
  }

  int64_t playerId = 0;
  std::string playerName;
  int32_t headId = 0;
  int32_t frameId = 0;
  std::string headUrl;
  int32_t sceneServer = 0;
  int32_t roleServer = 0;
  int64_t food = 0;
  int64_t wood = 0;
  int64_t stone = 0;
  int64_t mine = 0;
  int64_t gold = 0;
  // From here on, the fields other than kingInfo are left out of getMap.
  int64_t crystal = 0;
  int64_t crystalVoucher = 0;
  int64_t unionCoin = 0;
  int64_t power = 0;
  int64_t spirit = 0;
  int64_t rmb = 0;
  int32_t level = 0;
  int64_t exp = 0;
  std::string nickName;
  std::string lordHeroId;
  int64_t lastAutoAddPowerTime = 0;
  int64_t lastAutoAddSpiritTime = 0;
  int32_t usePowerItemCount = 0;
  int64_t foodTime = 0;
  int64_t stoneTime = 0;
  int64_t woodTime = 0;
  int64_t mineTime = 0;
  int64_t goldTime = 0;
  int64_t unionId = 0;
  int32_t firstJoinUnion = 0;
  int32_t firstRename = 0;
  int64_t ability = 0;
  int64_t dayRefreshTime = 0;
  int64_t registerTime = 0;
  // Created with the record, so that getMap works on a player that nothing has filled yet.
  Ref<KingInfo> kingInfo = New<KingInfo>();
  int32_t lairdStatus = 0;
  int64_t lairdDieTime = 0;
  int32_t lang = 0;
  std::string newStep;
  int64_t killSoldier = 0;
  Ref<List<std::string>> cidSet = New<List<std::string>>();
  int64_t dragonExp = 0;
  int64_t dragonSoul = 0;
  int32_t accountBind = 0;
  int32_t recommendUnion = 0;
};

}  // namespace motte
