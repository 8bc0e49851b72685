#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "host/core/Object.h"

namespace motte::inline host {

/// The part of `Ref` that does not depend on the class, so a `Ref<T>` member needs only a declaration of `T`.
class RefBase {
 public:
  explicit operator bool() const { return _object != nullptr; }
  bool operator==(const RefBase&) const = default;
  Object* object() const { return _object; }

 protected:
  struct Adopted {};

  RefBase() = default;
  RefBase(Object* object, Adopted) : _object(object) {}
  explicit RefBase(Object* object) : _object(object) {
    if (_object) _object->Retain();
  }
  RefBase(const RefBase& other) : RefBase(other._object) {}
  RefBase(RefBase&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  RefBase& operator=(const RefBase& other) { return *this = RefBase(other); }
  RefBase& operator=(RefBase&& other) noexcept {
    RefBase previous(std::move(other));
    std::swap(_object, previous._object);
    return *this;
  }
  ~RefBase() {
    if (_object) _object->Release();
  }

  [[noreturn]] static void ThrowEmpty(const std::type_info& native);

  Object* _object = nullptr;
};

/// Shares the ownership of an `Object`. Using an empty one throws `Error`.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(object) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(Ref<U> other) : RefBase(std::move(other)) {}

  /// Takes over an ownership that the caller already has.
  static Ref Adopt(T* object) { return Ref(object, Adopted{}); }

  T* get() const { return static_cast<T*>(_object); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_object) ThrowEmpty(typeid(T));
    return *get();
  }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(_object);
  }

 private:
  Ref(T* object, Adopted adopted) : RefBase(object, adopted) {}
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace motte::inline host

template <class T>
struct std::hash<motte::Ref<T>> {
  size_t operator()(const motte::Ref<T>& ref) const { return std::hash<const void*>()(ref.object()); }
};
