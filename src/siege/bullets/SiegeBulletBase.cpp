/*
 * Moves projectiles from pool to hand, through flight and back. `GetBullet` takes one by type,
 * `ReadyShot` ties it to a hand, `Init` fixes flight time and launch speed, and `CustomUpdate`
 * advances it until `Damage` ends the flight. `Recycle` parks it and `RecycleBullet` returns it to
 * its pool. Static maps hold templates, pools and running fillings for the whole class, while
 * `_isReady`, `_isAlive` and `_isPooled` tell the stage of one projectile. `ReadyShot` must come
 * before `Init`, because it enables the component and sets `_isAlive`.
 */
#include "siege/bullets/SiegeBulletBase.h"

#include <cmath>

#include "host/anim/TweenAnimation.h"
#include "host/core/Random.h"
#include "host/render/Mesh.h"
#include "host/render/MeshHolder.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "resources/loading/AssetManager.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {
namespace {

/// Sections of each ribbon; section 0 is the head.
constexpr int kTailSections = 8;
// Two crossed ribbons with two edge vertices a section: 8 * 4 = 32. Vertices 0 to 15 are the first
// ribbon, 16 to 31 the second.
constexpr int kTailVertices = kTailSections * 4;
/// Between two sections of the template ribbon, along -x.
constexpr float kTailSpacing = 0.05F;
/// The moment of the longest tail, as a share of the flight time.
constexpr float kLongestTailAt = 0.66F;

Quaternion LookAlong(Vector3 direction) { return Quaternion::LookRotation(direction, {0, 1, 0}); }

/// The object of a dead soldier or squad, and of one that is gone, counts as no target.
template <class T>
bool IsLive(const Handle<T>& target) {
  return target && !target->isDead();
}

}  // namespace

void SiegeBulletBase::AddBulletSrc(const Handle<SiegeBulletBase>& bullet, int buffNum) {
  if (!bullet) return;
  const std::string type = bullet->bulletType;
  if (TemplateOf(type)) return;
  const Handle<SceneObject> original = &bullet->sceneObject();
  _bulletSrcMap[type] = original;
  // What a scene change took counts no more towards the pool's size.
  std::erase_if(_bulletBuff[type].idle, [](const Handle<SiegeBulletBase>& idle) { return !idle; });
  if (static_cast<int>(_bulletBuff[type].idle.size()) >= buffNum) return;
  // The boot component outlives the battle's scenes; without one the template itself fills its pool.
  const Handle<Component> runner =
      AssetManager::gameStartMono ? AssetManager::gameStartMono : Handle<Component>(bullet);
  // The record is stored before the routine starts, because the routine may finish inside
  // `StartRoutine` and then looks for its own record to erase. The generation keeps a late id from
  // landing in another filling's record.
  const uint64_t generation = ++_fillings;
  _creatingBuff[type] = {runner, 0, generation};
  const RoutineId started = runner->StartRoutine(FillPool(type, buffNum, original, generation));
  // A filling that is over at once has already taken itself out.
  const auto running = _creatingBuff.find(type);
  if (running != _creatingBuff.end() && running->second.generation == generation) running->second.routine = started;
}

// The arguments are taken by value because the routine outlives the call that started it. With
// `buffNum` 5 and 2 idle at the start, `made` runs over 2, 3 and 4, so three copies are attempted
// on successive frames, even if `GetBullet` empties the pool in between.
Routine SiegeBulletBase::FillPool(std::string bulletType, int buffNum, Handle<SceneObject> original,
                                  uint64_t generation) {
  // Exactly `buffNum` less the pool's size at the start, whatever is taken meanwhile, while the template lasts.
  for (auto made = static_cast<int>(_bulletBuff[bulletType].idle.size()); made < buffNum && original; ++made) {
    if (const Handle<SiegeBulletBase> copy = MakeCopy(*original)) {
      copy->_isPooled = true;
      _bulletBuff[bulletType].idle.push_back(copy);
    }
    co_await Wait::NextFrame();
  }
  // After a clear and a new registration the record may belong to a newer filling, which must
  // stay.
  const auto filling = _creatingBuff.find(bulletType);
  if (filling != _creatingBuff.end() && filling->second.generation == generation) _creatingBuff.erase(filling);
}

Handle<SceneObject> SiegeBulletBase::TemplateOf(const std::string& bulletType) {
  const auto found = _bulletSrcMap.find(bulletType);
  if (found == _bulletSrcMap.end()) return {};
  if (found->second) return found->second;
  // Gone with its scene, as a restart takes it: the type may be registered anew.
  _bulletSrcMap.erase(found);
  return {};
}

Handle<SiegeBulletBase> SiegeBulletBase::MakeCopy(const SceneObject& original) {
  const Handle<SceneObject> copy = SceneObject::Instantiate(original);
  const Handle<SiegeBulletBase> bullet = copy->GetComponent<SiegeBulletBase>();
  if (!bullet) {
    copy->Destroy();
    return {};
  }
  // A copy stays disabled until `ReadyShot` enables it, so it does not fly while it waits.
  bullet->SetEnabled(false);
  copy->transform().SetPosition(POSITION);
  return bullet;
}

Handle<SiegeBulletBase> SiegeBulletBase::GetBullet(const std::string& bulletType) {
  Pool& pool = _bulletBuff[bulletType];
  Handle<SiegeBulletBase> bullet;
  // Entries destroyed while idle, by a scene change or by the scripts, are passed over.
  while (!bullet && !pool.idle.empty()) {
    // Taken from the front and returned at the back, so the projectile that has been idle longest
    // is reused first.
    bullet = pool.idle.front();
    pool.idle.pop_front();
  }
  if (!bullet) {
    const Handle<SceneObject> original = TemplateOf(bulletType);
    if (!original) return {};
    bullet = MakeCopy(*original);
    if (!bullet) return {};
  }
  // Cleared before the handler runs: a handler that recycles the projectile at once would
  // otherwise be turned away as already pooled. The handler runs for a fresh copy as well as for a
  // pooled one.
  bullet->_isPooled = false;
  bullet->onUsedHandler();
  return bullet;
}

void SiegeBulletBase::RecycleBullet(const Handle<SiegeBulletBase>& bullet) {
  // When no battle runs, this returns before `onRecycleHandler`, so the scripts hear nothing of
  // projectiles parked at the battle's end.
  if (!bullet || !SiegeBattleData::isBattling || bullet->_isPooled) return;
  bullet->onRecycleHandler();
  // The handler may have destroyed it, or pooled it through a nested recycle.
  if (!bullet || bullet->_isPooled) return;
  bullet->_isPooled = true;
  _bulletBuff[bullet->bulletType].idle.push_back(bullet);
}

void SiegeBulletBase::ClearBuff() {
  _bulletSrcMap.clear();
  // The pools are moved out first. `OnDestroy` erases a pooled projectile from `_bulletBuff`, and
  // would otherwise change the very queue this loop walks through.
  const auto pools = std::exchange(_bulletBuff, {});
  for (const auto& [type, pool] : pools) {
    for (const Handle<SiegeBulletBase>& bullet : pool.idle) {
      if (bullet) bullet->sceneObject().Destroy();
    }
  }
  const auto fillings = std::exchange(_creatingBuff, {});
  for (const auto& [type, filling] : fillings) {
    if (filling.runner) filling.runner->StopRoutine(filling.routine);
  }
}

std::vector<Handle<SiegeBulletBase>> SiegeBulletBase::pooled(const std::string& bulletType) {
  std::vector<Handle<SiegeBulletBase>> live;
  const auto found = _bulletBuff.find(bulletType);
  if (found == _bulletBuff.end()) return live;
  for (const Handle<SiegeBulletBase>& bullet : found->second.idle) {
    if (bullet) live.push_back(bullet);
  }
  return live;
}

void SiegeBulletBase::OnCreate() {
  _tweens = sceneObject().GetComponentsInChildren<TweenAnimation>(Inactive::Include);
  if (tail) BuildTailMesh();
}

void SiegeBulletBase::OnDestroy() {
  ThreadMonoBehavior::OnDestroy();
  // Takes an idle projectile out of its queue, so that the pool's size counts no destroyed entry.
  if (_isPooled) {
    const auto pool = _bulletBuff.find(bulletType);
    if (pool != _bulletBuff.end()) std::erase(pool->second.idle, Handle<SiegeBulletBase>(this));
  }
  DropReferences();
  onReadyHandler = onDamageHandler = onUsedHandler = onRecycleHandler = nullptr;
}

void SiegeBulletBase::BuildTailMesh() {
  std::vector<Vector3> vertices(kTailVertices);
  std::vector<Vector2> uvs(kTailVertices);
  std::vector<int> triangles;
  triangles.reserve(84);
  for (int c = 0; c < kTailSections; ++c) {
    const float x = -kTailSpacing * static_cast<float>(c);
    // Runs from 0 at the head to 1 at the far end, so a texture stretches over the whole ribbon
    // whatever its length.
    const float u = static_cast<float>(c) / (kTailSections - 1);
    const auto at = static_cast<size_t>(2 * c);
    vertices[at] = {x, kTailSpacing, 0};
    vertices[at + 1] = {x, -kTailSpacing, 0};
    vertices[at + 16] = {x, 0, kTailSpacing};
    vertices[at + 17] = {x, 0, -kTailSpacing};
    uvs[at] = uvs[at + 16] = {u, 0};
    uvs[at + 1] = uvs[at + 17] = {u, 1};
  }
  // Each ribbon has 7 quads of two triangles, which gives 2 * 7 * 6 = 84 indices. The first quad
  // is (0, 1, 2) and (2, 1, 3). `UpdateTail` later moves only the vertices, so its numbering has
  // to match this one.
  for (const int ribbon : {0, 16}) {
    for (int i = 0; i < kTailSections - 1; ++i) {
      const int first = ribbon + 2 * i;
      triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
  }
  _tailMesh = New<Mesh>();
  _tailMesh->name = "BulletTail";
  _tailMesh->SetVertices(vertices);
  _tailMesh->SetUvs(uvs);
  _tailMesh->SetTriangles(triangles);
  tail->SetMesh(_tailMesh);
}

void SiegeBulletBase::ReadyShot(const Handle<SiegeArmyBehaviorBase>& /*army*/, const Handle<Transform>& readyTranform,
                                const Handle<Transform>& lookAtTranform) {
  _isReady = true;
  transform().SetParent({});
  _readyTransform = readyTranform;
  _hasDir = static_cast<bool>(lookAtTranform);
  // Where a child of the hand would stand, turned from there towards the aim, and from then on turned with the hand.
  const Vector3 hand = readyTranform ? readyTranform->position() : Vector3{};
  Quaternion rotation = transform().rotation();
  if (lookAtTranform) {
    const Vector3 direction = lookAtTranform->position() - hand;
    // A zero direction has no rotation, so an aim point right at the hand leaves the projectile
    // turned as it was.
    if (Normalized(direction) != Vector3{}) rotation = LookAlong(direction);
  }
  // `Hold` multiplies the hand's current rotation by this value, which gives back exactly
  // `rotation` while the hand has not turned.
  _heldRotation = readyTranform ? readyTranform->rotation().inverse() * rotation : rotation;
  transform().SetPosition(hand);
  transform().SetRotation(rotation);
  // Paused while held; `Init` restarts them from the beginning at launch.
  for (const Handle<TweenAnimation>& tween : _tweens) {
    if (tween) tween->Pause();
  }
  SetEnabled(true);
  onReadyHandler();
  _isAlive = true;
}

void SiegeBulletBase::Hold() {
  if (!_readyTransform) return;
  transform().SetPosition(_readyTransform->position());
  transform().SetRotation(_readyTransform->rotation() * _heldRotation);
}

void SiegeBulletBase::OnLateFrame() {
  if (_isReady) Hold();
}

void SiegeBulletBase::Init(const Handle<SiegeArmyBehaviorBase>& targetArmy, Vector3 targetPos,
                           const Handle<SiegeTroopBase>& myTroop, bool isFocusTroop) {
  // It leaves from the hand as it stands now, which the players may have moved since the last late pass.
  if (_isReady) Hold();
  _isReady = false;
  _readyTransform = {};
  transform().SetParent({});
  _attackTargetArmy = targetArmy;
  _isFocusTroop = isFocusTroop;
  _hitPostion = {};
  // One hit point and one offset are drawn a shot and kept for the whole flight, so the end point
  // does not jitter. With an offset of 0.2, each axis is shifted by -0.2 to 0.2.
  if (!isFocusTroop && targetArmy) {
    const std::vector<Handle<Transform>> hitPositions = targetArmy->hitPos();
    if (!hitPositions.empty()) {
      _hitPostion = hitPositions[static_cast<size_t>(Random::Range(0, static_cast<int>(hitPositions.size())))];
      const float offset = targetArmy->hitPosOffset();
      _hitPostionOffset = {Random::Range(-offset, offset), Random::Range(-offset, offset),
                           Random::Range(-offset, offset)};
    }
  }
  // The squad comes from the target soldier, so a shot at a squad still needs `targetArmy`;
  // without it the flight ends at `targetPos`.
  _attackTargetTroop = targetArmy ? targetArmy->myTroop() : Handle<SiegeTroopBase>();
  _moveTimeCount = 0;
  _targetPos = targetPos;
  _myTroop = myTroop;
  _startPos = transform().position();

  const double distance = Distance(_targetPos, _startPos);
  // This equals the square root of the distance times `flyTimeDamp`: for distance 4 and factor
  // 1.5, sqrt(400) / 10 * 1.5 = 3 seconds.
  const auto flight = static_cast<float>(std::sqrt(distance * 100) / 10 * flyTimeDamp);
  _moveTime = flight;
  // Chosen so that the rise and the fall cancel at the end of the flight. With gravity -1 and 3
  // seconds it is 1.5, and 0.5 * -1 * 9 + 1.5 * 3 = 0.
  _startSpeedV = gravity * -0.5F * flight;
  _maxTailTime = tailTimePercent * flight;
  _maxTailPos = flight * kLongestTailAt;
  for (const Handle<TweenAnimation>& tween : _tweens) {
    if (tween) tween->Restart();
  }
}

void SiegeBulletBase::DropReferences() {
  _hitPostion = {};
  _attackTargetArmy = {};
  _attackTargetTroop = {};
  _myTroop = {};
  _readyTransform = {};
}

// The projectile is fully reset and parked before `RecycleBullet` runs, so `onRecycleHandler`
// finds its targets already gone.
void SiegeBulletBase::Recycle() {
  DropReferences();
  // Parked, it waits for the next `ReadyShot`: a launch without one does not fly.
  _isReady = false;
  _isAlive = false;
  SetEnabled(false);
  transform().SetParent({});
  transform().SetPosition(POSITION);
  RecycleBullet(this);
}

void SiegeBulletBase::CustomUpdate() {
  // This comes before the flight checks, so a projectile still held at a hand is parked too when
  // the battle stops.
  if (!SiegeBattleData::isBattling) {
    Recycle();
    return;
  }
  if (!_isAlive || _isReady) return;
  float dt = 0;
  if (isIgnoreTimeScale) {
    dt = Clock::unscaledDeltaTime();
  } else {
    // While the game is paused the projectile hangs still, unless it flies on unscaled time.
    if (Clock::timeScale() == 0) return;
    dt = Clock::deltaTime();
  }
  _moveTimeCount += dt;
  if (_moveTimeCount > _moveTime) {
    Damage();
    return;
  }

  UpdateTargetPos();
  // The end point may have moved, but the flight time stays as launched, so a target that runs
  // away makes the projectile faster, not later.
  const Vector3 p = GetFlyPosition(_moveTimeCount, _targetPos - _startPos);
  const Vector3 position = transform().position();
  // Turned before it is moved, since the heading runs from the old position to the new one. A
  // projectile readied without an aim keeps its rotation.
  if (_hasDir && p != position && Normalized(p - position) != Vector3{})
    transform().SetRotation(LookAlong(p - position));
  transform().SetPosition(p);
  if (isTail && tail && _tailMesh) UpdateTail(p);
}

void SiegeBulletBase::UpdateTargetPos() {
  if (_isFocusTroop) {
    if (IsLive(_attackTargetTroop)) _targetPos = _attackTargetTroop->transform().position();
    return;
  }
  if (!IsLive(_attackTargetArmy)) return;
  // When the chosen hit point is gone but the soldier lives on, the soldier's own position takes
  // over.
  _targetPos = _hitPostion ? _hitPostion->position() + _hitPostionOffset : _attackTargetArmy->transform().position();
}

// Adds a vertical arc to the straight line from start to end. With gravity -1 and a 3 second
// flight, the arc is 1.125 above the line at 1.5 seconds and 0 at both ends. A flight time of 0
// gives the end point's full offset instead of a division by zero.
Vector3 SiegeBulletBase::GetFlyPosition(float curTime, Vector3 hVec) const {
  Vector3 p = _startPos + hVec * (_moveTime > 0 ? curTime / _moveTime : 1.0F);
  p.y += 0.5F * gravity * curTime * curTime + _startSpeedV * curTime;
  return p;
}

void SiegeBulletBase::UpdateTail(Vector3 head) {
  const float t = _moveTimeCount;
  const float f = t >= _maxTailPos ? _moveTime - t : t;
  // The tail is measured in flight time. For a 3 second flight with a share of 0.2, `_maxTailTime`
  // is 0.6 and `_maxTailPos` 1.98, so at 0.99 seconds the tail reaches back 0.3 seconds, to 0.69.
  const float tailStart = _maxTailPos > 0 ? t - _maxTailTime * f / _maxTailPos : t;
  const float step = (t - tailStart) / (kTailSections - 1);
  const Vector3 h = _targetPos - _startPos;
  Transform& frame = tail->transform();
  const Vector3 up = frame.up();
  const Vector3 right = frame.right();
  const std::span<Vector3> vertices = _tailMesh->EditVertices(kTailVertices);
  for (int k = 0; k < kTailSections; ++k) {
    Vector3 point = head;
    // Section 1 lies two steps along, as the ribbons have always been drawn.
    if (k == 0) point = GetFlyPosition(tailStart, h);
    if (k > 0 && k < kTailSections - 1) point = GetFlyPosition(tailStart + static_cast<float>(k + 1) * step, h);
    const Vector3 local = frame.InverseTransformPoint(point);
    const float r = 0.01F + 0.005F * static_cast<float>(k);
    // `k` counts from the tail's end while the mesh counts from the head, so `k` 0 writes vertices
    // 14 and 15 and `k` 7 writes 0 and 1. The half width grows from 0.01 to 0.045 towards the
    // head.
    const auto at = static_cast<size_t>(14 - 2 * k);
    vertices[at] = local + up * r;
    vertices[at + 1] = local - up * r;
    vertices[at + 16] = local + right * r;
    vertices[at + 17] = local - right * r;
  }
}

void SiegeBulletBase::Damage() {
  // Cleared first: with a handler set, the projectile stays enabled, and `CustomUpdate` would
  // otherwise report the arrival again on the next frame.
  _isAlive = false;
  if (onDamageHandler) {
    onDamageHandler();
  } else {
    Recycle();
  }
}

}  // namespace motte
