/*
 * Registers the projectile class for the scripts, which take, ready, launch and recycle
 * projectiles through these names. Tuning values are registered as stored fields, whereas the
 * handlers are write-only: scripts set them and the native code calls them.
 */
#include "host/core/Describe.h"
#include "host/render/MeshHolder.h"
#include "host/scene/Transform.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {

void DescribeSiegeBullets(Types& types) {
  using Bullet = SiegeBulletBase;
  // The last three entries have a getter only, so scripts cannot redirect a shot through them.
  // `Recycle` empties all three, so a damage handler that needs the target or the shooter's squad
  // must read them before it recycles the projectile.
  types.Class<Bullet, ThreadMonoBehavior>("SiegeBulletBase")
      .StaticField("POSITION", &Bullet::POSITION)
      .StaticMethod("AddBulletSrc", &Bullet::AddBulletSrc)
      .StaticMethod("GetBullet", &Bullet::GetBullet)
      .StaticMethod("RecycleBullet", &Bullet::RecycleBullet)
      .StaticMethod("ClearBuff", &Bullet::ClearBuff)
      .Method("ReadyShot", &Bullet::ReadyShot)
      .Method("Init", &Bullet::Init)
      .Method("Recycle", &Bullet::Recycle)
      .Method("CustomUpdate", &Bullet::CustomUpdate)
      .Field("tail", &Bullet::tail, kScriptStored)
      .Field("bulletType", &Bullet::bulletType, kScriptStored)
      .Field("gravity", &Bullet::gravity, kScriptStored)
      .Field("flyTimeDamp", &Bullet::flyTimeDamp, kScriptStored)
      .Field("onReadyHandler", &Bullet::onReadyHandler, kScript | kWriteOnly)
      .Field("onDamageHandler", &Bullet::onDamageHandler, kScript | kWriteOnly)
      .Field("onUsedHandler", &Bullet::onUsedHandler, kScript | kWriteOnly)
      .Field("onRecycleHandler", &Bullet::onRecycleHandler, kScript | kWriteOnly)
      .Field("isIgnoreTimeScale", &Bullet::isIgnoreTimeScale, kScriptStored)
      .Field("isTail", &Bullet::isTail, kScriptStored)
      .Field("tailTimePercent", &Bullet::tailTimePercent, kScriptStored)
      .Property("attackTargetArmy", &Bullet::attackTargetArmy)
      .Property("attackTargetTroop", &Bullet::attackTargetTroop)
      .Property("myTroop", &Bullet::myTroop);
}

}  // namespace motte
