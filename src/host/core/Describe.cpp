/*
 * Fills the registry behind the descriptions: a builder adds one type, and its later calls add
 * members to it. The builder remembers the member added last, so defaults must directly follow the
 * method they belong to. Contradictory descriptions throw `Error` instead of replacing what is
 * there.
 */
#include "host/core/Describe.h"

#include <fmt/format.h>

#include "host/core/Error.h"

namespace motte::inline host {

TypeBuilder::TypeBuilder(Types& types, std::string name, Traits traits) : _type(types._types.emplace_back()) {
  _type._name = std::move(name);
  _type._nativeBase = traits.base;
  _type._isEnum = traits.isEnum;
  _type._isStruct = traits.isStruct;
  _type._isInstance = traits.isInstance;
  _type._create = traits.create;
  _type._zero = std::move(traits.zero);

  // The maps keep pointers to the entry, so `_types` must not move its elements as it grows. A
  // repeated short name, below, raises no error.
  if (!types._byName.emplace(_type._name, &_type).second || !types._byNative.emplace(*traits.native, &_type).second) {
    throw Error(_type._name + " is described twice");
  }
  types._byShortName.emplace(_type.shortName(), &_type);
  types._nearest.clear();
}

// Static and instance members have separate names. A repeated name is accepted just for methods,
// as an overload, and the first one's access stays in force.
Member& TypeBuilder::Add(std::string_view name, Member::Kind kind, bool isStatic, unsigned access) {
  Member*& member = (isStatic ? _type._staticMembers : _type._instanceMembers)[std::string(name)];
  if (!member) {
    member = &_type._members.emplace_back(Member{std::string(name), &_type, kind, isStatic, access});
  } else if (kind != Member::Kind::Method || member->kind != kind) {
    throw Error(member->fullName() + " is described twice");
  }
  _latest = member;
  return *member;
}

void TypeBuilder::AddOverload(std::string_view name, bool isStatic, unsigned access, Signature signature) {
  Add(name, Member::Kind::Method, isStatic, access).overloads.push_back(std::move(signature));
}

void TypeBuilder::AddVariable(std::string_view name, Member::Kind kind, bool isStatic, unsigned access,
                              std::optional<Signature> getter, std::optional<Signature> setter) {
  Member& member = Add(name, kind, isStatic, access);
  member.getter = std::move(getter);
  member.setter = std::move(setter);
}

// The signature keeps the address of `shape`, so the pointer passed in must outlive the type.
void TypeBuilder::AddConstant(std::string_view name, const Shape* const& shape, Value value) {
  // The getter takes no arguments, so its defaults are free to carry the value.
  const auto read = [](const Signature& getter, Value&, const Value*) { return getter.defaults.front(); };
  AddVariable(name, Member::Kind::Constant, true, kScript, Signature{read, {}, {}, {&shape, 1}, {std::move(value)}},
              {});
}

// Applies to the overload added last. A method with two parameters accepts up to two defaults;
// three throw.
void TypeBuilder::SetDefaults(Values defaults) {
  if (!_latest || _latest->overloads.empty() || defaults.size() > _latest->overloads.back().parameters.size()) {
    throw Error(fmt::format("Defaults in {} do not fit the method before them", _type._name));
  }
  _latest->overloads.back().defaults = std::move(defaults);
}

// Clears the flag alone; the type stays in the lookup maps.
void TypeBuilder::Unlist() { _type._isListed = false; }

}  // namespace motte::inline host
