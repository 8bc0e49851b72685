/*
 * Answers questions about described classes and calls their members with dynamic values. A lookup
 * goes from a name or a native type to a `Type`, then up its chain of bases to a `Member`, which
 * checks `self` and the argument count before it hands over to a `Signature`. Bases are resolved
 * on first use, so classes can be described in any order.
 */
#include "host/core/Type.h"

#include <fmt/format.h>

#include <unordered_set>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

const Type* FindIn(const auto& index, const auto& key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

// A constructor goes by its class, "Host.Ray"; an indexer adds its brackets, "Host.Matrix4[]";
// others follow a dot, "Host.Ray.origin".
std::string Member::fullName() const {
  if (name == Type::kConstructor) return owner->name();
  return owner->name() + (name == Type::kIndexer ? "" : ".") + name;
}

Value Member::Get(Value self) const {
  if (!getter) throw Error(fullName() + " cannot be read");
  if (!isStatic && self.isDestroyed()) self.ThrowNot("a " + owner->name());
  return getter->Call(self, nullptr);
}

void Member::Set(Value& self, const Value& value) const {
  if (!setter) throw Error(fullName() + " cannot be assigned");
  if (!isStatic && self.isDestroyed()) self.ThrowNot("a " + owner->name());
  setter->Call(self, &value);
}

// Goes by count alone. With three parameters and one default, two or three arguments fit; among
// overloads that fit, the earliest in the list wins, whatever the types.
const Signature* Member::OverloadFor(size_t argumentCount) const {
  const auto found = std::ranges::find_if(overloads, [&](const Signature& each) {
    return argumentCount >= each.requiredCount() && argumentCount <= each.parameters.size();
  });
  return found == overloads.end() ? nullptr : &*found;
}

Value Member::Call(Value self, std::span<const Value> arguments) const {
  const Signature* overload = OverloadFor(arguments.size());
  if (!overload) throw Error(fmt::format("{} does not take {} arguments", fullName(), arguments.size()));
  if (!isStatic && self.isDestroyed()) self.ThrowNot("a " + owner->name());

  Values all(arguments.begin(), arguments.end());
  // The defaults belong to the last parameters, so the missing ones are taken from their end. With
  // three parameters, defaults (0, 0) and two arguments, one is left out and the last 0 is added.
  // `OverloadFor` has made sure that there are enough.
  const auto leftOut = std::ssize(overload->parameters) - std::ssize(arguments);
  all.insert(all.end(), overload->defaults.end() - leftOut, overload->defaults.end());
  return overload->Call(self, all.data());
}

// Without a dot, `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole name.
std::string_view Type::shortName() const { return std::string_view(_name).substr(_name.rfind('.') + 1); }

const Type* Type::base() const {
  // Relaxed order is enough: the descriptions are complete before other threads start, and threads
  // that race here store the same pointer.
  const Type* base = _base.load(std::memory_order_relaxed);
  if (base || !_nativeBase) return base;
  base = Types::instance().Find(*_nativeBase);
  if (!base) throw Error(fmt::format("{}, the base of {}, has no description", NameOf(*_nativeBase), _name));
  return _base = base;
}

bool Type::IsA(const Type& other) const { return this == &other || (base() && base()->IsA(other)); }

std::vector<const Member*> Type::AllMembers() const {
  std::vector<const Member*> members = base() ? base()->AllMembers() : std::vector<const Member*>();
  // An inherited member stays only if a lookup from this class still arrives at it. This drops
  // redescribed members and also the base's constructors, which `Lookup` does not inherit.
  std::erase_if(members, [this](const Member* each) { return Lookup(each->name, each->isStatic) != each; });
  for (const Member& member : _members) members.push_back(&member);
  return members;
}

const Member* Type::Lookup(std::string_view name, bool isStatic) const {
  const TextMap<Member*>& members = isStatic ? _staticMembers : _instanceMembers;
  if (const auto found = members.find(name); found != members.end()) return found->second;
  return base() && name != kConstructor ? base()->Lookup(name, isStatic) : nullptr;
}

Value Type::Create() const { return _zero.isNone() ? Value(CreateObject()) : _zero; }

Ref<Object> Type::CreateObject() const {
  if (!_create) throw Error(fmt::format("A {} cannot be made without arguments", _name));
  return _create();
}

Types& Types::instance() { return Singleton<Types>(); }

const Type* Types::Find(std::string_view name) const {
  const Type* type = FindIn(_byName, name);
  return type ? type : FindIn(_byShortName, name);
}

const Type* Types::Find(const std::type_info& native) const { return FindIn(_byNative, native); }

const Type& Types::Get(std::string_view name) const {
  const Type* type = Find(name);
  if (!type) throw Error(fmt::format("There is no class named '{}'", name));
  return *type;
}

const Type& Types::Of(const Object& object) const {
  if (const Type* exact = Find(typeid(object))) return *exact;

  const std::lock_guard lock(_nearestLock);
  // A reference into the map, so the choice below is also the cached one. If nothing matches it
  // stays null, and the next call searches again.
  const Type*& nearest = _nearest[typeid(object)];
  if (nearest) return *nearest;
  for (const Type& type : _types) {
    // A match replaces the earlier one only when it derives from it, so the most derived class
    // wins in whatever order they were described.
    if (type._isInstance && type._isInstance(&object) && (!nearest || type.IsA(*nearest))) nearest = &type;
  }
  if (!nearest) throw Error("No class has been described");
  return *nearest;
}

std::vector<const Type*> Types::All() const {
  std::vector<const Type*> ordered;
  std::unordered_set<const Type*> listed;
  for (const Type& type : _types) {
    const auto place = std::ssize(ordered);
    // Climbs until a class already listed. Each base goes in at the same place, ahead of what
    // derives from it: C, then B, then A gives A, B, C.
    for (const Type* each = &type; each && listed.insert(each).second; each = each->base()) {
      ordered.insert(ordered.begin() + place, each);
    }
  }
  return ordered;
}

}  // namespace motte::inline host
