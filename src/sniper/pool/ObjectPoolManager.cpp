/*
 * Wraps one optional `ObjectPool` in a component that outlives scene loads. Until `Init` has run,
 * taking yields an empty value, giving back yields false and the release calls do nothing.
 */
#include "sniper/pool/ObjectPoolManager.h"

#include "host/scene/SceneObject.h"

namespace motte {

ObjectPoolManager& ObjectPoolManager::Instance() {
  // Also true after the manager was destroyed, so the next call builds a new one, which needs
  // `Init` again.
  if (!_instance) {
    const Handle<SceneObject> holder = SceneObject::Create("ObjectPoolManager");
    holder->KeepAcrossLoads();
    _instance = holder->AddComponent<ObjectPoolManager>();
  }
  return *_instance;
}

void ObjectPoolManager::Init(Handle<Object> loader, Pool::ItemAction popAction, Pool::ItemAction firstTimeAction,
                             Pool::PushAction pushAction) {
  constexpr int kStackBufferSize = 16;
  // Replaces a former pool without releasing its idle items, so call `ReleaseAll` first if they
  // should go.
  _objPool.emplace(kStackBufferSize, loader, std::move(popAction), std::move(firstTimeAction), std::move(pushAction));
  _objPool->SetParent(transform());
  RefreshSize();
}

Value ObjectPoolManager::Pop(const std::string& key, bool beforehandRelease) {
  RefreshSize();
  return _objPool ? _objPool->Pop(key, beforehandRelease) : Value();
}

bool ObjectPoolManager::Push(const Value& obj) {
  const bool pushed = _objPool && _objPool->Push(obj);
  RefreshSize();
  return pushed;
}

void ObjectPoolManager::PushAll() {
  if (_objPool) _objPool->PushAll();
}

void ObjectPoolManager::ReleaseBeforehand() {
  if (_objPool) _objPool->ReleaseBeforehand();
}

void ObjectPoolManager::ReleaseAll() {
  if (_objPool) _objPool->ReleaseAll();
}

}  // namespace motte
