#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/troops/SiegeNormalTroop.h"
#include "support/Testing.h"

namespace motte::test {

/// The least of a soldier model: it plays what it is asked at once, an attack for one frame, and counts its flashes.
class TestSoldier : public SiegeArmyBehaviorBase {
 public:
  /// Every motion asked for, in order.
  std::vector<SiegeMotionType> asked;
  SiegeMotionType playing = SiegeMotionType::stand;
  int flashes = 0;
  float runFactor = 1;
  float maxMoveMovieSpeed = 1;
  float playSpeed = 1;
  bool ignoresTimeScale = false;
  int deadSteps = 0;
  int deadWorkerSteps = 0;

  void UpdateAnim(SiegeMotionType motionType, bool isResetTime, float movieSpeedPercent) override {
    if (isDead()) return;
    asked.push_back(motionType);
    if (isResetTime || motionType != playing) playing = motionType;
    if (movieSpeedPercent >= 0) playSpeed = movieSpeedPercent;
  }
  void UpdateRunMotion(float curSpeed, float maxSpeed, float /*time*/) override {
    runFactor = curSpeed / maxSpeed * maxMoveMovieSpeed;
    if (playing != SiegeMotionType::run) UpdateAnim(SiegeMotionType::run, false, -1);
  }
  SiegeMotionType GetCurMotionType() override { return playing; }
  void GetHitEffect() override { ++flashes; }
  bool isIgnoreTimeScale() const override { return ignoresTimeScale; }
  void SetIsIgnoreTimeScale(bool isIgnoreTimeScale) override { ignoresTimeScale = isIgnoreTimeScale; }
  float moviePlaySpeed() const override { return playSpeed; }
  void SetMoviePlaySpeed(float speed) override { playSpeed = speed; }
  void SetMaxMoveMovieSpeed(float speed) override { maxMoveMovieSpeed = speed; }

  void CustomUpdate() override {
    {
      // An attack plays for the frame in which it starts.
      const BattleLock lock;
      if (IsAttackMotion(playing)) playing = SiegeMotionType::stand;
    }
    SiegeArmyBehaviorBase::CustomUpdate();
  }
  void DeadUpdate() override { ++deadSteps; }
  void DeadThreadUpdate(float /*time*/) override { ++deadWorkerSteps; }

  int Count(SiegeMotionType motion) const { return static_cast<int>(std::ranges::count(asked, motion)); }
  float cooldown() const { return _attackCDCount; }
  bool isImpacting() const { return _isImpacting; }
  double angle() const { return besetAngle; }

 protected:
  void OnCreate() override {
    SiegeArmyBehaviorBase::OnCreate();
    _isBaseArmy = false;
  }
};

/// A field with the battle running, a unit of 1, and squads of test soldiers. Frames run the worker-component pass as
/// the boot object does, and a stepped frame waits for the worker.
class BattleWorld : public Test {
 protected:
  BattleWorld() {
    SiegeBattleData::gridSizeY = 1;
    SiegeBattleData::isBattling = true;
  }

  /// A squad of `soldiers` in a row along x, `spacing` apart, centred on `at`.
  template <class Troop = SiegeNormalTroop, class Army = TestSoldier>
  Handle<Troop> Squad(const std::string& name, Vector3 at, bool isAttack, int soldiers, float spacing = 1) {
    const Handle<Troop> troop = SceneObject::Create(name)->AddComponent<Troop>();
    troop->isCanAttack = true;
    troop->maxArmyNum = soldiers;
    troop->armySize = 0.25F;
    troop->normalMoveSpeed = 20;
    // Soldiers set off at once unless a test wants them to hesitate.
    troop->maxStupidTime = 0;
    for (int i = 0; i < soldiers; ++i) {
      const Vector3 offset{(static_cast<float>(i) - static_cast<float>(soldiers - 1) / 2) * spacing, 0, 0};
      const Handle<SceneObject> object = SceneObject::Create(name + std::to_string(i));
      object->transform().SetPosition(at + offset);
      const Handle<Army> army = object->AddComponent<Army>();
      army->maxAttackDistance = 1;
      troop->armyList()->items.push_back(army);
      army->InitTroop(troop, offset);
    }
    troop->Init(at, isAttack, 20);
    return troop;
  }

  static Handle<TestSoldier> SoldierOf(const Handle<SiegeTroopBase>& troop, int index) {
    return troop->armyList()->items.at(static_cast<size_t>(index)).template As<TestSoldier>();
  }

  /// Frames of the game: the scene's hooks, then the pass over the worker components.
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      RunFrames(1);
      ThreadMonoBehavior::StaticUpdate();
    }
  }
};

}  // namespace motte::test
