#pragma once

// What a types.cpp needs to describe its classes. No other file should include it.

#include <array>
#include <functional>
#include <tuple>

#include "host/core/Callback.h"
#include "host/core/List.h"
#include "host/core/Type.h"

namespace motte::inline host {

/// Picks one of several overloads by its parameters: `Overload<int, bool>(&Grid::Move)`.
template <class... Args>
struct OverloadPicker {
  template <class R>
  constexpr auto operator()(R (*function)(Args...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(Args...)) const {
    return method;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(Args...) const) const {
    return method;
  }
};
template <class... Args>
inline constexpr OverloadPicker<Args...> Overload;

namespace describing {

template <class... T>
inline constexpr std::array<const Shape*, sizeof...(T)> kShapes{kShapeOf<T>...};

/// A tuple stands for several results.
template <class R>
struct Results {
  static constexpr auto& shapes = kShapes<R>;
  static Value Pack(const R& result) { return ToValue(result); }
};
template <>
struct Results<void> {
  static constexpr auto& shapes = kShapes<>;
};
template <class... R>
struct Results<std::tuple<R...>> {
  static constexpr auto& shapes = kShapes<R...>;
  static Value Pack(const std::tuple<R...>& results) {
    return std::apply([](const R&... each) { return New<Array>(Values{ToValue(each)...}); }, results);
  }
};

/// The caller has checked that `self` is a live `T`.
template <class T>
T& SelfOf(Value& self) {
  if constexpr (SmallMaths<T>) {
    return *self.If<T>();
  } else if constexpr (std::derived_from<T, Object>) {
    return static_cast<T&>(*self.object());
  } else {
    return static_cast<Boxed<T>&>(*self.object()).value;
  }
}

template <class F>
F TargetOf(const Signature& signature) {
  F target;
  std::memcpy(&target, signature.target, sizeof(F));
  return target;
}

template <class F>
Signature MakeSignature(decltype(Signature::thunk) thunk, F target, std::span<const Shape* const> parameters,
                        std::span<const Shape* const> results) {
  Signature signature{thunk, {}, parameters, results, {}};
  std::memcpy(signature.target, &target, sizeof(F));
  return signature;
}

/// `Self` is void for a static.
template <class Self, class F, class R, class... Args>
struct Function {
  static_assert(sizeof...(Args) <= Signature::kMaxParameters);
  using Packer = Results<std::remove_cvref_t<R>>;

  template <size_t... I>
  static R Run(F function, Value& self, [[maybe_unused]] const Value* arguments, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<Self>) {
      return function(FromValue<Args>(arguments[I])...);
    } else if constexpr (std::is_member_function_pointer_v<F>) {
      return (SelfOf<Self>(self).*function)(FromValue<Args>(arguments[I])...);
    } else {
      return function(SelfOf<Self>(self), FromValue<Args>(arguments[I])...);
    }
  }
  static Value Thunk(const Signature& signature, Value& self, const Value* arguments) {
    if constexpr (std::is_void_v<R>) {
      Run(TargetOf<F>(signature), self, arguments, std::index_sequence_for<Args...>());
      return {};
    } else {
      return Packer::Pack(Run(TargetOf<F>(signature), self, arguments, std::index_sequence_for<Args...>()));
    }
  }
  static Signature Of(F function) { return MakeSignature(&Thunk, function, kShapes<Args...>, Packer::shapes); }
};

template <class T, class R, class C, class... Args>
Signature OfMethod(R (C::*method)(Args...)) {
  return Function<T, decltype(method), R, Args...>::Of(method);
}
template <class T, class R, class C, class... Args>
Signature OfMethod(R (C::*method)(Args...) const) {
  return Function<T, decltype(method), R, Args...>::Of(method);
}
template <class T, class R, class Self, class... Args>
Signature OfMethod(R (*function)(Self, Args...)) {
  return Function<T, decltype(function), R, Args...>::Of(function);
}
template <class T, class Lambda>
  requires std::is_class_v<Lambda>
Signature OfMethod(Lambda lambda) {
  return OfMethod<T>(+lambda);
}

template <class R, class... Args>
Signature OfStatic(R (*function)(Args...)) {
  return Function<void, decltype(function), R, Args...>::Of(function);
}

/// `Pointer` is a member pointer, or the address of a static.
template <class T, class Pointer, class F>
struct Variable {
  static F& In(const Signature& signature, Value& self) {
    if constexpr (std::is_pointer_v<Pointer>) {
      return *TargetOf<Pointer>(signature);
    } else {
      return SelfOf<T>(self).*TargetOf<Pointer>(signature);
    }
  }
  static Value Get(const Signature& signature, Value& self, const Value*) { return ToValue(In(signature, self)); }
  static Value Set(const Signature& signature, Value& self, const Value* value) {
    In(signature, self) = FromValue<F>(*value);
    return {};
  }
  static Signature Getter(Pointer pointer) { return MakeSignature(&Get, pointer, kShapes<>, kShapes<F>); }
  static std::optional<Signature> Setter([[maybe_unused]] Pointer pointer) {
    if constexpr (std::is_const_v<F>) {
      return std::nullopt;
    } else {
      return MakeSignature(&Set, pointer, kShapes<F>, kShapes<>);
    }
  }
};

}  // namespace describing

/// The part of `ClassBuilder` that does not depend on the class.
class TypeBuilder {
 public:
  struct Traits {
    const std::type_info* native;
    const std::type_info* base = nullptr;
    bool isEnum = false;
    bool isStruct = false;
    bool (*isInstance)(const Object*) = nullptr;
    Ref<Object> (*create)() = nullptr;
    /// A maths type's default value.
    Value zero;
  };

  TypeBuilder(Types& types, std::string name, Traits traits);
  void AddConstant(std::string_view name, const Shape* const& shape, Value value);

 protected:
  void AddOverload(std::string_view name, bool isStatic, unsigned access, Signature signature);
  void AddVariable(std::string_view name, Member::Kind kind, bool isStatic, unsigned access,
                   std::optional<Signature> getter, std::optional<Signature> setter);
  void SetDefaults(Values defaults);
  void Unlist();

 private:
  Member& Add(std::string_view name, Member::Kind kind, bool isStatic, unsigned access);

  Type& _type;
  Member* _latest = nullptr;
};

/// Lists the members of `T`. Wherever it takes a function it also takes a lambda without captures; for an instance
/// member the lambda's first parameter is the object.
///
/// Parameters and results may be numbers, enumerations, bool, texts, maths types, plain structs, `Value`, `T&` (must
/// be given), `Ref<T>`, `Handle<T>`, `Callback`, std::optional, std::vector, `Ref<List<T>>` and `const Type&`. A
/// std::tuple result is several results.
template <class T>
class ClassBuilder : private TypeBuilder {
 public:
  using TypeBuilder::TypeBuilder;

  template <class... Args>
  ClassBuilder& Constructor() {
    return Constructor([](Args... arguments) {
      if constexpr (std::derived_from<T, Object>) {
        return New<T>(std::forward<Args>(arguments)...);
      } else {
        return T{std::forward<Args>(arguments)...};
      }
    });
  }
  template <class F>
  ClassBuilder& Constructor(F factory) {
    return StaticMethod(Type::kConstructor, factory);
  }

  /// Describing a name again adds an overload. Among equally good overloads the first wins.
  template <class F>
  ClassBuilder& Method(std::string_view name, F method, unsigned access = kScript) {
    AddOverload(name, false, access, describing::OfMethod<T>(method));
    return *this;
  }
  template <class F>
  ClassBuilder& StaticMethod(std::string_view name, F function) {
    AddOverload(name, true, kScript, describing::OfStatic(+function));
    return *this;
  }
  /// The values of the last parameters of the method or constructor just described, when a caller leaves them out.
  template <class... V>
  ClassBuilder& Defaults(const V&... values) {
    SetDefaults(Values{ToValue(values)...});
    return *this;
  }

  template <class F, class C>
  ClassBuilder& Field(std::string_view name, F C::* field, unsigned access = kScript) {
    using Variable = describing::Variable<T, F C::*, F>;
    AddVariable(name, Member::Kind::Field, false, access, Variable::Getter(field), Variable::Setter(field));
    return *this;
  }
  template <class F>
  ClassBuilder& StaticField(std::string_view name, F* field, unsigned access = kScript) {
    using Variable = describing::Variable<void, F*, F>;
    AddVariable(name, Member::Kind::Field, true, access, Variable::Getter(field), Variable::Setter(field));
    return *this;
  }
  template <class V>
  ClassBuilder& Constant(std::string_view name, const V& value) {
    AddConstant(name, kShapeOf<std::decay_t<const V>>, ToValue(value));
    return *this;
  }

  /// Either side may be nullptr.
  template <class Get, class Set = std::nullptr_t>
  ClassBuilder& Property(std::string_view name, Get getter, Set setter = nullptr, unsigned access = kScript) {
    AddVariable(name, Member::Kind::Property, false, access, Side<false>(getter), Side<false>(setter));
    return *this;
  }
  template <class Get, class Set = std::nullptr_t>
  ClassBuilder& StaticProperty(std::string_view name, Get getter, Set setter = nullptr) {
    AddVariable(name, Member::Kind::Property, true, kScript, Side<true>(getter), Side<true>(setter));
    return *this;
  }
  /// Serves `object[key]` for every key that is no member's name: `getter(key)` and `setter(key, value)`.
  template <class Get, class Set = std::nullptr_t>
  ClassBuilder& Indexer(Get getter, Set setter = nullptr) {
    return Property(Type::kIndexer, getter, setter);
  }

  /// Scripts cannot reach the class by name. They can still use an instance that they are given.
  ClassBuilder& Unlisted() {
    Unlist();
    return *this;
  }

 private:
  template <bool kStatic, class F>
  static std::optional<Signature> Side([[maybe_unused]] F function) {
    if constexpr (std::is_null_pointer_v<F>) {
      return std::nullopt;
    } else if constexpr (kStatic) {
      return describing::OfStatic(+function);
    } else {
      return describing::OfMethod<T>(function);
    }
  }
};

template <class T, class Base>
ClassBuilder<T> Types::Class(std::string name) {
  TypeBuilder::Traits traits{.native = &typeid(T)};
  if constexpr (SmallMaths<T>) {
    traits.isStruct = true;
    traits.zero = T();
  } else {
    using Instance = std::conditional_t<std::derived_from<T, Object>, T, Boxed<T>>;
    static_assert(std::derived_from<Instance, Base>);
    traits.native = &typeid(Instance);
    traits.base = std::is_same_v<T, Object> ? nullptr : &typeid(Base);
    traits.isStruct = !std::derived_from<T, Object>;
    traits.isInstance = [](const Object* object) { return dynamic_cast<const Instance*>(object) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>) traits.create = [] { return Ref<Object>(New<Instance>()); };
  }
  return {*this, std::move(name), std::move(traits)};
}

template <class E>
void Types::Enum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  TypeBuilder builder(*this, std::move(name), {.native = &typeid(E), .isEnum = true});
  for (const auto& [label, value] : values) builder.AddConstant(label, kShapeOf<E>, ToValue(value));
}

}  // namespace motte::inline host
