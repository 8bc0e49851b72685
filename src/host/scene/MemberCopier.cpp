/*
 * Copies object graphs in two phases: the twins are paired first and filled later, so references
 * between originals resolve whatever the order. `Copy` decides whether a value is shared, replaced
 * by its twin or duplicated, and `Fill` writes the contents; they call each other, with `_twins`
 * as their common memory.
 */
#include "host/scene/MemberCopier.h"

#include "host/core/Asset.h"
#include "host/core/Error.h"
#include "host/core/List.h"
#include "host/core/Type.h"

namespace motte::inline host {
namespace {

constexpr int kMaxDepth = 500;

// Filters the members once per type. References into an unordered_map survive insertions, so
// `Fill` can walk one list while deeper calls add others.
const std::vector<const Member*>& StoredMembersOf(const Type& type) {
  auto& known = Singleton<std::unordered_map<const Type*, std::vector<const Member*>>>();
  const auto [entry, isNew] = known.try_emplace(&type);
  if (isNew) {
    entry->second = type.AllMembers();
    std::erase_if(entry->second, [](const Member* each) { return !each->Has(kStored) || !each->getter; });
  }
  return entry->second;
}

}  // namespace

void MemberCopier::Pair(Object& original, Object& twin) {
  _pairs.emplace_back(&original, &twin);
  _twins.emplace(&original, &twin);
}

void MemberCopier::CopyAll() {
  for (const auto& [original, twin] : _pairs) Fill(original, twin, 0);
}

Value MemberCopier::Copy(const Value& value, int depth) {
  const Object* object = value.object();
  // A reference to a destroyed object becomes an empty value in the copy.
  if (!object) return value.isDestroyed() ? Value() : value;
  if (const auto known = _twins.find(value); known != _twins.end()) return known->second;
  if (object->isSceneOwned() || value.As<Asset>()) return value;

  if (const auto* array = value.As<Array>()) {
    Values items;
    for (const Value& item : array->items) items.push_back(Copy(item, depth));
    return New<Array>(std::move(items));
  }

  const auto* list = value.As<ListBase>();
  const Type& type = object->type();
  if (!list && (StoredMembersOf(type).empty() || !type.canCreate())) return value;
  const Value twin = list ? Value(list->NewLike()) : type.Create();
  // Registered before it is filled, so a cycle finds the twin instead of recursing, and an object
  // referred to twice is copied once.
  _twins.emplace(value, twin);
  Fill(value, twin, depth + 1);
  return twin;
}

void MemberCopier::Fill(const Value& original, Value twin, int depth) {
  if (depth > kMaxDepth) throw Error("A member is nested too deeply to be copied");
  // If both sides hold the same object, clearing the target list below would empty the original.
  if (!original.object() || !twin.object() || original == twin) return;

  if (const auto* list = original.As<ListBase>()) {
    ListBase& target = *twin.As<ListBase>();
    target.Clear();
    for (int index = 0; index < list->Count(); ++index) target.Add(Copy(list->Get(index), depth));
    return;
  }
  for (const Member* member : StoredMembersOf(*original.type())) {
    if (member->setter) {
      member->Set(twin, Copy(member->Get(original), depth));
    } else {
      // Without a setter the twin's own object cannot be replaced, so it is filled in place.
      Fill(member->Get(original), member->Get(twin), depth + 1);
    }
  }
}

}  // namespace motte::inline host
