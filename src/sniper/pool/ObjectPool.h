#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/core/OrderedMap.h"
#include "host/core/Value.h"
#include "host/scene/Transform.h"
#include "sniper/pool/ILoadT.h"

namespace motte {

/// Whether a pooled item is there at all: a value must hold a live object.
inline bool IsLivePoolItem(const Value& item) { return item.object() != nullptr; }
template <class T>
bool IsLivePoolItem(const T& item) {
  return static_cast<bool>(item);
}

/// Keeps idle items by key for reuse, and knows which items it has handed out. It does not make or prepare items: a
/// loader makes and destroys them, and three hooks run when an item is taken again, made for the first time, or given
/// back. An item is idle in the stack of its key or handed out, never both; it may also carry a mark for early release,
/// which stays until `ReleaseBeforehand` or `ReleaseAll`. Main thread only.
template <class T>
class ObjectPool {
 public:
  using ItemAction = std::function<void(const T&)>;
  using PushAction = std::function<void(const T&, ObjectPool&)>;

  /// `loader` is an `Object` that implements `ILoadT<T>`; without a live one, new items are `T()`. `bufferSize` is the
  /// room that each key's stack starts with, not a limit.
  ObjectPool(int bufferSize, Handle<Object> loader, ItemAction popAction, ItemAction firstTimeInitAction,
             PushAction pushAction)
      : _loadTImpl(loader),
        _popAction(std::move(popAction)),
        _firstTimeInitAction(std::move(firstTimeInitAction)),
        _pushAction(std::move(pushAction)),
        _stackBufferSize(bufferSize) {}

  void SetParent(Handle<Transform> parent) { _parent = parent; }
  /// Where given-back items wait.
  Handle<Transform> GetParent() const { return _parent; }

  /// An idle item of the key, the last given back first, or else a new one from the loader; nothing when the loader
  /// makes none. Idle items that were destroyed meanwhile are passed over and forgotten.
  T Pop(const std::string& key, bool beforehandRelease = false) {
    std::vector<T>& stack = StackOf(key);
    while (!stack.empty()) {
      T item = std::move(stack.back());
      stack.pop_back();
      if (!IsLivePoolItem(item)) continue;
      HandOut(item, key, beforehandRelease);
      if (_popAction) _popAction(item);
      return item;
    }
    T item = Make(key);
    if (!IsLivePoolItem(item)) return T();
    HandOut(item, key, beforehandRelease);
    if (_firstTimeInitAction) _firstTimeInitAction(item);
    return item;
  }

  /// Stacks a handed-out item under its key. False, with nothing done, for an item that is not handed out, that is
  /// destroyed, or whose key's stack `ReleaseBeforehand` dropped.
  bool Push(const T& obj) {
    if (!IsLivePoolItem(obj)) return false;
    const std::string* recorded = _objectKeyDict.Find(obj);
    if (!recorded) return false;
    const std::string key = *recorded;
    _objectKeyDict.Remove(obj);
    std::vector<T>* stack = _objectDict.Find(key);
    if (!stack) return false;
    if (_pushAction) _pushAction(obj, *this);
    // The hook may have reached the pool again.
    stack = &StackOf(key);
    stack->push_back(obj);
    return true;
  }

  /// Gives back every handed-out item.
  void PushAll() {
    std::vector<T> handedOut;
    handedOut.reserve(_objectKeyDict.size());
    for (const auto& [item, key] : _objectKeyDict) handedOut.push_back(item);
    for (const T& item : handedOut) Push(item);
  }

  /// Destroys every item marked for early release, with the idle items of its key, whose stack goes too.
  void ReleaseBeforehand() {
    OrderedMap<T, std::string> marked = std::exchange(_beforehandReleaseDict, {});
    for (const auto& [item, key] : marked) {
      if (std::vector<T>* stack = _objectDict.Find(key)) {
        std::vector<T> idle = std::move(*stack);
        _objectDict.Remove(key);
        for (const T& each : idle) Destroy(each);
      }
      _objectKeyDict.Remove(item);
      Destroy(item);
    }
  }

  /// Destroys every idle item and forgets everything. Items that are handed out stay where they are.
  void ReleaseAll() {
    OrderedMap<std::string, std::vector<T>> stacks = std::exchange(_objectDict, {});
    _objectKeyDict.clear();
    _beforehandReleaseDict.clear();
    for (const auto& [key, stack] : stacks) {
      for (const T& item : stack) Destroy(item);
    }
  }

  /// How many items are handed out.
  int GetPoolSize() const { return static_cast<int>(_objectKeyDict.size()); }
  /// How many idle items wait under the key.
  int IdleCount(const std::string& key) const {
    const std::vector<T>* stack = _objectDict.Find(key);
    return stack ? static_cast<int>(stack->size()) : 0;
  }

 private:
  ILoadT<T>* loader() const { return dynamic_cast<ILoadT<T>*>(_loadTImpl.object()); }

  std::vector<T>& StackOf(const std::string& key) {
    if (std::vector<T>* stack = _objectDict.Find(key)) return *stack;
    std::vector<T>& stack = _objectDict[key];
    stack.reserve(static_cast<size_t>(std::max(_stackBufferSize, 0)));
    return stack;
  }

  T Make(const std::string& key) {
    ILoadT<T>* const made = loader();
    return made ? made->Instantiate(key) : T();
  }

  void HandOut(const T& item, const std::string& key, bool beforehandRelease) {
    _objectKeyDict.Add(item, key);
    if (beforehandRelease) _beforehandReleaseDict.Add(item, key);
  }

  void Destroy(const T& item) {
    ILoadT<T>* const made = loader();
    if (made && IsLivePoolItem(item)) made->Release(item);
  }

  OrderedMap<std::string, std::vector<T>> _objectDict;
  OrderedMap<T, std::string> _objectKeyDict;
  OrderedMap<T, std::string> _beforehandReleaseDict;
  Handle<Object> _loadTImpl;
  ItemAction _popAction;
  ItemAction _firstTimeInitAction;
  PushAction _pushAction;
  int _stackBufferSize = 0;
  Handle<Transform> _parent;
};

}  // namespace motte
