#pragma once

#include "host/core/Ref.h"

namespace motte::inline host {

/// The part of `Handle` that does not depend on the class, so a `Handle<T>` member needs only a declaration of `T`.
class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(Object* object);

  explicit operator bool() const { return object() != nullptr; }
  /// Handles to one object stay equal after it is gone, so they can be keys. Test for life with `if (handle)`.
  bool operator==(const HandleBase&) const = default;
  bool operator==(std::nullptr_t) const = delete;

  /// Null when the handle is empty or dead.
  Object* object() const {
    if (!_slot) return nullptr;
    Object* target = _slot->target.load(std::memory_order_acquire);
    return _slot->generation.load(std::memory_order_acquire) == _generation ? target : nullptr;
  }
  /// True when the handle was given an object, whether or not that still exists.
  bool isSet() const { return _slot != nullptr; }
  size_t Hash() const { return std::hash<const void*>()(_slot) ^ _generation; }

 protected:
  [[noreturn]] void ThrowDead(const std::type_info& native) const;

 private:
  const HandleSlot* _slot = nullptr;
  uint64_t _generation = 0;
};

/// Points at an object without owning it, and tests false once that is destroyed or freed. Using a dead one throws
/// `Error`. Any thread may test a handle; to use the target off the main thread, hold a `Ref` to it.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : HandleBase(object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U& object) : HandleBase(&object) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : HandleBase(other) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Ref<U>& ref) : HandleBase(ref.object()) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) ThrowDead(typeid(T));
    return *target;
  }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(object());
  }
};

}  // namespace motte::inline host

template <class T>
struct std::hash<motte::Handle<T>> {
  size_t operator()(const motte::Handle<T>& handle) const { return handle.Hash(); }
};
