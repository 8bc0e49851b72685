#pragma once

#include "siege/battle/BattleLock.h"

namespace motte {

// For types.cpp: a field that the worker reads, read and written by scripts and templates under the battle lock.
//
//     .Property("attackCD", &LockedGet<&Army::attackCD>, &LockedSet<&Army::attackCD>, kScriptStored)

template <class Pointer>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
  using Class = C;
  using Type = F;
};

template <auto kField>
typename MemberOf<decltype(kField)>::Type LockedGet(const typename MemberOf<decltype(kField)>::Class& self) {
  const BattleLock lock;
  return self.*kField;
}

template <auto kField>
void LockedSet(typename MemberOf<decltype(kField)>::Class& self, typename MemberOf<decltype(kField)>::Type value) {
  const BattleLock lock;
  self.*kField = std::move(value);
}

}  // namespace motte
