#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <typeindex>

#include "host/core/Convert.h"
#include "host/core/OrderedMap.h"

namespace motte::inline host {

/// Who may use a member. Every described method can also be called by name from C++.
enum Access : unsigned {
  kNative = 0,     ///< Only messages, delayed calls and event entries.
  kScript = 1,     ///< Public: scripts, and conversion by member name.
  kStored = 2,     ///< Read from templates, and carried over when a template is copied.
  kReadOnly = 4,   ///< Scripts may not assign it.
  kWriteOnly = 8,  ///< Scripts may not read it.

  /// The usual for a component's settings: scripts reach it, and templates set it.
  kScriptStored = kScript | kStored,
};

/// One C++ function behind a member, called with values.
struct Signature {
  static constexpr size_t kMaxParameters = 16;

  /// `self` is ignored by a static. `arguments` has one value for each parameter. Several results come as an `Array`.
  Value Call(Value& self, const Value* arguments) const { return thunk(*this, self, arguments); }
  size_t requiredCount() const { return parameters.size() - defaults.size(); }

  Value (*thunk)(const Signature&, Value& self, const Value* arguments);
  /// The bytes of the function or member pointer.
  alignas(void*) unsigned char target[2 * sizeof(void*)];
  std::span<const Shape* const> parameters;
  std::span<const Shape* const> results;
  /// For the last parameters.
  Values defaults;
};

struct Member {
  enum class Kind { Method, Field, Property, Constant };

  bool Has(Access wanted) const { return (access & wanted) != 0; }
  /// "GameManager.QuitGame"
  std::string fullName() const;
  /// Of anything but a method.
  const Shape& shape() const { return getter ? *getter->results[0] : *setter->parameters[0]; }

  // `self` must be of the member's class; a static ignores it. These throw `Error` when the member has no such side or
  // the values do not fit.
  Value Get(Value self) const;
  /// A maths value is changed in place.
  void Set(Value& self, const Value& value) const;
  /// Calls the first overload that takes this many arguments.
  Value Call(Value self, std::span<const Value> arguments) const;
  /// The first overload that takes this many arguments, or null.
  const Signature* OverloadFor(size_t argumentCount) const;

  std::string name;
  const Type* owner;
  Kind kind;
  bool isStatic;
  unsigned access;
  std::vector<Signature> overloads;
  std::optional<Signature> getter, setter;
};

/// The description of a class, a struct or an enumeration. It serves the script bridge, template loading, copying, and
/// conversion by member name. Write one with `Types::Class` (Describe.h).
class Type {
 public:
  /// The members that a class may have besides its named ones.
  static constexpr std::string_view kConstructor = "new", kIndexer = "[]";

  /// The full name, as scripts spell it: "GameFrameWork.EventManager".
  const std::string& name() const { return _name; }
  /// The name without its namespace.
  std::string_view shortName() const;
  const Type* base() const;
  /// True for the type itself and for those derived from it.
  bool IsA(const Type& other) const;
  bool isEnum() const { return _isEnum; }
  /// True for a maths type or a plain struct: it is copied whenever it crosses.
  bool isStruct() const { return _isStruct; }
  /// Whether scripts reach the class by its name.
  bool isListed() const { return _isListed; }

  /// The class's own members, in the order they were described. An enumeration's values are constants.
  const std::deque<Member>& ownMembers() const { return _members; }
  /// Inherited members first. A member that a derived class describes again is listed once.
  std::vector<const Member*> AllMembers() const;
  /// An instance member of this class or a base; null when there is none.
  const Member* Find(std::string_view name) const { return Lookup(name, false); }
  const Member* FindStatic(std::string_view name) const { return Lookup(name, true); }

  bool canCreate() const { return _create != nullptr; }
  /// A default-constructed instance. Components are made by `SceneObject::AddComponent` instead.
  Value Create() const;
  /// `Create` for a class derived from `Object`.
  Ref<Object> CreateObject() const;

 private:
  friend class Types;
  friend class TypeBuilder;

  const Member* Lookup(std::string_view name, bool isStatic) const;

  std::string _name;
  const std::type_info* _nativeBase = nullptr;
  mutable std::atomic<const Type*> _base = nullptr;
  bool _isEnum = false;
  bool _isStruct = false;
  bool _isListed = true;
  std::deque<Member> _members;
  TextMap<Member*> _instanceMembers, _staticMembers;
  bool (*_isInstance)(const Object*) = nullptr;
  Ref<Object> (*_create)() = nullptr;
  Value _zero;
};

template <class T>
class ClassBuilder;

/// Every description. It is filled at start, before any other thread runs; then any thread may read it.
class Types {
 public:
  static Types& instance();

  /// Describes a class derived from `Object`, a maths type or a plain struct. `Base` may be described later. A class
  /// with only statics need not derive from anything. Defined in Describe.h.
  template <class T, class Base = Object>
  ClassBuilder<T> Class(std::string name);
  template <class E>
  void Enum(std::string name, std::initializer_list<std::pair<const char*, E>> values);

  /// By full name, or else by the name without its namespace; null when there is none.
  const Type* Find(std::string_view name) const;
  const Type* Find(const std::type_info& native) const;
  /// Like `Find`, but throws `Error`.
  const Type& Get(std::string_view name) const;
  /// The description of the object's class, or of its nearest described base.
  const Type& Of(const Object& object) const;
  /// In a fixed order, each class after its base.
  std::vector<const Type*> All() const;

 private:
  friend class TypeBuilder;

  std::deque<Type> _types;
  TextMap<const Type*> _byName, _byShortName;
  std::unordered_map<std::type_index, const Type*> _byNative;
  mutable std::mutex _nearestLock;
  mutable std::unordered_map<std::type_index, const Type*> _nearest;
};

/// `const Type&`: scripts give the class itself or its name.
template <>
struct Convert<Type> {
  static constexpr Shape shape{Shape::Form::Class};
  static Value To(const Type& type) { return type.name(); }
  static const Type& From(const Value& value) { return Types::instance().Get(value.AsText()); }
};

}  // namespace motte::inline host
