/*
 * Registers the three records of a player reply: KingInfo, PlayerDto, which holds a KingInfo, and
 * PlayerResultDto, which holds a PlayerDto. Each entry pairs a string with a member pointer, so
 * the type follows from the member's declaration, while the string has to be kept right by hand.
 * Here each string equals the member's name, and it is the key that incoming data has to use.
 */
#include "host/core/Describe.h"
#include "net/records/PlayerResultDto.h"

namespace motte {

// Described so that JSON and hash tables can be copied into the records by member name.
void DescribeNetRecords(Types& types) {
  // These are the same three keys that getMap writes, so a table made by it matches this
  // description.
  types.Class<KingInfo>("GameFrameWork.Palmoq.KingInfo")
      .Unlisted()
      .Field("kingTitle", &KingInfo::kingTitle)
      .Field("kingServer", &KingInfo::kingServer)
      .Field("kingExpireTime", &KingInfo::kingExpireTime);

  // Covers all 47 fields, while getMap writes only 13 keys: a table made by it has nothing to
  // offer for crystal, level or unionId, among others.
  types.Class<PlayerDto>("GameFrameWork.Palmoq.PlayerDto")
      .Unlisted()
      .Field("playerId", &PlayerDto::playerId)
      .Field("playerName", &PlayerDto::playerName)
      .Field("headId", &PlayerDto::headId)
      .Field("frameId", &PlayerDto::frameId)
      .Field("headUrl", &PlayerDto::headUrl)
      .Field("sceneServer", &PlayerDto::sceneServer)
      .Field("roleServer", &PlayerDto::roleServer)
      .Field("food", &PlayerDto::food)
      .Field("wood", &PlayerDto::wood)
      .Field("stone", &PlayerDto::stone)
      .Field("mine", &PlayerDto::mine)
      .Field("gold", &PlayerDto::gold)
      .Field("crystal", &PlayerDto::crystal)
      .Field("crystalVoucher", &PlayerDto::crystalVoucher)
      .Field("unionCoin", &PlayerDto::unionCoin)
      .Field("power", &PlayerDto::power)
      .Field("spirit", &PlayerDto::spirit)
      .Field("rmb", &PlayerDto::rmb)
      .Field("level", &PlayerDto::level)
      .Field("exp", &PlayerDto::exp)
      .Field("nickName", &PlayerDto::nickName)
      .Field("lordHeroId", &PlayerDto::lordHeroId)
      .Field("lastAutoAddPowerTime", &PlayerDto::lastAutoAddPowerTime)
      .Field("lastAutoAddSpiritTime", &PlayerDto::lastAutoAddSpiritTime)
      .Field("usePowerItemCount", &PlayerDto::usePowerItemCount)
      .Field("foodTime", &PlayerDto::foodTime)
      .Field("stoneTime", &PlayerDto::stoneTime)
      .Field("woodTime", &PlayerDto::woodTime)
      .Field("mineTime", &PlayerDto::mineTime)
      .Field("goldTime", &PlayerDto::goldTime)
      .Field("unionId", &PlayerDto::unionId)
      .Field("firstJoinUnion", &PlayerDto::firstJoinUnion)
      .Field("firstRename", &PlayerDto::firstRename)
      .Field("ability", &PlayerDto::ability)
      .Field("dayRefreshTime", &PlayerDto::dayRefreshTime)
      .Field("registerTime", &PlayerDto::registerTime)
      .Field("kingInfo", &PlayerDto::kingInfo)
      .Field("lairdStatus", &PlayerDto::lairdStatus)
      .Field("lairdDieTime", &PlayerDto::lairdDieTime)
      .Field("lang", &PlayerDto::lang)
      .Field("newStep", &PlayerDto::newStep)
      .Field("killSoldier", &PlayerDto::killSoldier)
      .Field("cidSet", &PlayerDto::cidSet)
      .Field("dragonExp", &PlayerDto::dragonExp)
      .Field("dragonSoul", &PlayerDto::dragonSoul)
      .Field("accountBind", &PlayerDto::accountBind)
      .Field("recommendUnion", &PlayerDto::recommendUnion);

  // The nesting follows the members: in
  // {"result":0,"content":{"playerId":7,"kingInfo":{"kingTitle":1}}} the name playerId belongs to
  // PlayerDto and kingTitle to KingInfo.
  types.Class<PlayerResultDto>("GameFrameWork.Palmoq.PlayerResultDto")
      .Unlisted()
      .Field("result", &PlayerResultDto::result)
      .Field("content", &PlayerResultDto::content);
}

}  // namespace motte
