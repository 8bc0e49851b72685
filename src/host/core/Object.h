#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace motte::inline host {

class Object;
class Type;

/// What a `Handle` points at. Slots are reused and never freed; the generation tells their tenants apart.
struct HandleSlot {
  std::atomic<Object*> target = nullptr;
  std::atomic<uint64_t> generation = 1;
};

/// Base of everything that a `Ref`, a `Handle`, a `Value` or a script can hold. Make one with `New<T>()`.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The description of this object's class, or of its nearest described base.
  const Type& type() const;
  /// The class's full name, unless the class has a better text.
  virtual std::string ToString() const;

  /// True once the object was destroyed: handles to it test false, and scripts can no longer use it.
  bool isDestroyed() const { return _destroyed.load(std::memory_order_acquire); }
  /// True for scene objects and components, which values and scripts hold without keeping them alive.
  bool isSceneOwned() const { return _sceneOwned; }
  /// How many owners the object has now. Caches use it to tell that they are the last.
  int ownerCount() const { return _owners.load(std::memory_order_acquire); }

 protected:
  struct SceneOwned {};
  explicit Object(SceneOwned) : _sceneOwned(true) {}

  /// Kills every handle to this object, now and later. Its memory lives on while a `Ref` holds it.
  void MarkDestroyed();
  /// Called on the thread that dropped the last `Ref`. It deletes the object.
  virtual void Free();
  /// Adds an owner, unless the last one has already gone.
  bool TryRetain();

 private:
  friend class RefBase;
  friend class HandleBase;
  friend class Value;

  void Retain() { _owners.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (_owners.fetch_sub(1, std::memory_order_acq_rel) == 1) Free();
  }
  /// Null once the object is destroyed.
  HandleSlot* slot();

  // The pointer comes first and the small members last, so that a derived class can put a small member of its own in
  // the padding behind them. A JSON node, of which a large document has millions, is 8 bytes smaller for it.
  std::atomic<HandleSlot*> _slot = nullptr;
  // The first owner is whoever made the object, so a static or a member is never deleted by a Ref.
  std::atomic<int> _owners = 1;
  std::atomic<bool> _destroyed = false;
  const bool _sceneOwned = false;
};

/// The process-wide `T`, made on first use and never freed, so that the order of exit cannot matter.
template <class T>
T& Singleton() {
  static T* const instance = new T;
  return *instance;
}

/// The name that messages use for a C++ class: its described name when it has one.
std::string NameOf(const std::type_info& native);

}  // namespace motte::inline host
