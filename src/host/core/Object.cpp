/*
 * Implements the lifetime of counted objects and the slots through which handles watch them. A
 * slot is taken from a shared pool when a handle first needs one, and goes back when the object is
 * marked destroyed. `Free` marks before it deletes, and the destructor marks again for objects
 * that end another way. The rest builds the names and errors for empty or dead references.
 */
#include "host/core/Object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Handle.h"
#include "host/core/Type.h"

namespace motte::inline host {
namespace {

class SlotPool {
 public:
  HandleSlot* Take(Object* target) {
    const std::lock_guard lock(_lock);
    // A deque does not move its elements when it grows at the end, so slot pointers stay valid.
    if (_free.empty()) _free.push_back(&_slots.emplace_back());
    HandleSlot* slot = _free.back();
    _free.pop_back();
    slot->target = target;
    return slot;
  }

  void Retire(HandleSlot* slot) {
    const std::lock_guard lock(_lock);
    // A handle that remembers the old number no longer matches, even after the slot has a new
    // target.
    ++slot->generation;
    slot->target = nullptr;
    _free.push_back(slot);
  }

 private:
  std::mutex _lock;
  std::deque<HandleSlot> _slots;
  std::vector<HandleSlot*> _free;
};

}  // namespace

Object::~Object() { MarkDestroyed(); }

const Type& Object::type() const { return Types::instance().Of(*this); }

std::string Object::ToString() const { return type().name(); }

void Object::MarkDestroyed() {
  // Set before the slot is given up, so that a later `slot()` call finds the flag and returns
  // null.
  _destroyed.store(true, std::memory_order_release);
  if (!_slot.load(std::memory_order_acquire)) return;
  // The exchange gives the slot to one caller only, so repeated marking cannot retire it twice.
  if (HandleSlot* slot = _slot.exchange(nullptr)) Singleton<SlotPool>().Retire(slot);
}

void Object::Free() {
  // Freeing a long chain by recursion would overflow the stack, so the deeper links wait for the outermost call.
  constexpr int kMaxDepth = 64;
  thread_local constinit int depth = 0;
  thread_local constinit std::vector<Object*>* waiting = nullptr;

  MarkDestroyed();
  // In a chain of 1000, the 65th link is queued here, after 64 nested calls.
  if (depth == kMaxDepth) return waiting->push_back(this);

  std::vector<Object*> later;
  if (depth++ == 0) waiting = &later;
  delete this;
  // Only the outermost call finds anything here. Its depth still counts, so objects freed by these
  // deletes can queue up in the same list.
  while (!later.empty()) {
    const Object* next = later.back();
    later.pop_back();
    delete next;
  }
  if (--depth == 0) waiting = nullptr;
}

bool Object::TryRetain() {
  int owners = _owners.load();
  // The count is never raised from zero, since deletion has then begun. A failed exchange reloads
  // `owners`.
  while (owners > 0 && !_owners.compare_exchange_weak(owners, owners + 1)) {
  }
  return owners > 0;
}

HandleSlot* Object::slot() {
  HandleSlot* present = _slot.load(std::memory_order_acquire);
  if (present || isDestroyed()) return present;

  HandleSlot* fresh = Singleton<SlotPool>().Take(this);
  // When two threads race for the first slot, the loser returns its own and uses the winner's,
  // which the failed exchange put in `present`.
  if (_slot.compare_exchange_strong(present, fresh)) return fresh;
  Singleton<SlotPool>().Retire(fresh);
  return present;
}

std::string NameOf(const std::type_info& native) {
  if (const Type* type = Types::instance().Find(native)) return type->name();
  // The demangled text is allocated with `malloc`, hence `free`. On failure it is null, and the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(native.name(), nullptr, nullptr, nullptr),
                                                    free);
  return text ? text.get() : native.name();
}

void RefBase::ThrowEmpty(const std::type_info& native) {
  throw Error(fmt::format("An empty reference to a {} was used", NameOf(native)));
}

// A null or already destroyed object gives an empty handle.
HandleBase::HandleBase(Object* object) : _slot(object ? object->slot() : nullptr) {
  if (_slot) _generation = _slot->generation.load(std::memory_order_acquire);
}

void HandleBase::ThrowDead(const std::type_info& native) const {
  throw Error(fmt::format("{} {} was used", isSet() ? "A destroyed" : "An empty handle to a", NameOf(native)));
}

}  // namespace motte::inline host
