/*
 * Gives uniform names lasting numbers and keeps sets of values under them. `ShaderProperty` gets
 * its number from one table that threads share under a lock, while `ShaderValues` searches a short
 * list of its own entries and then its defaults. Changes to that list go through `Set`, `Remove`
 * or `Clear`, which renew the version only when something really changed.
 */
#include "host/render/ShaderValues.h"

#include <atomic>
#include <mutex>

#include "host/core/OrderedMap.h"

namespace motte::inline host {
namespace {

struct PropertyNames {
  int IdOf(std::string_view name) {
    const std::lock_guard guard(lock);
    const auto found = ids.find(name);
    if (found != ids.end()) return found->second;
    // `names` and `ids` grow together, so the id is one more than the name's index: the first name
    // gets id 1 and stands at `names[0]`. That leaves 0 free to mean "none".
    names.emplace_back(name);
    return ids.emplace(name, static_cast<int>(ids.size()) + 1).first->second;
  }

  std::string NameOf(int id) {
    const std::lock_guard guard(lock);
    return id >= 1 && id <= static_cast<int>(names.size()) ? names[id - 1] : std::string();
  }

  /// The "_ST" property of each, by id; 0 where it has not been asked for yet.
  int ScaleOffsetOf(int id) {
    {
      const std::lock_guard guard(lock);
      if (id >= 0 && id < static_cast<int>(scaleOffsets.size()) && scaleOffsets[id] != 0) return scaleOffsets[id];
    }
    // The lock is released before this, since `NameOf` and `IdOf` take it themselves and the mutex
    // is not recursive. Two threads may both get here, but they find the same id.
    const int found = IdOf(NameOf(id) + "_ST");
    const std::lock_guard guard(lock);
    if (id >= 0) {
      if (static_cast<int>(scaleOffsets.size()) <= id) scaleOffsets.resize(id + 1);
      scaleOffsets[id] = found;
    }
    return found;
  }

  std::mutex lock;
  TextMap<int> ids;
  /// By id, from 1.
  std::vector<std::string> names;
  std::vector<int> scaleOffsets;
};

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) : _id(Singleton<PropertyNames>().IdOf(name)) {}

ShaderProperty ShaderProperty::MainTexture() {
  static const ShaderProperty property("_MainTex");
  return property;
}

ShaderProperty ShaderProperty::MainColor() {
  static const ShaderProperty property("_Color");
  return property;
}

std::string ShaderProperty::name() const { return Singleton<PropertyNames>().NameOf(_id); }

ShaderProperty ShaderProperty::scaleOffset() const {
  return ShaderProperty(Singleton<PropertyNames>().ScaleOffsetOf(_id));
}

Vector4 ShaderValues::GetVector(ShaderProperty property) const {
  // `get_if` gives null for a null pointer as well as for another kind of content, so an absent
  // property and a texture both read as zeros.
  const auto* vector = std::get_if<Vector4>(Find(property));
  return vector ? *vector : Vector4{};
}

Color ShaderValues::GetColor(ShaderProperty property) const {
  const Vector4 vector = GetVector(property);
  return {vector.x, vector.y, vector.z, vector.w};
}

Ref<Texture> ShaderValues::GetTexture(ShaderProperty property) const {
  const auto* texture = std::get_if<Ref<Texture>>(Find(property));
  return texture ? *texture : nullptr;
}

// The result points into the entries, so it must not be kept across a change of these values.
const ShaderValues::Content* ShaderValues::Find(ShaderProperty property) const {
  for (const auto& [key, content] : _entries) {
    if (key == property) return &content;
  }
  return _defaults ? _defaults->Find(property) : nullptr;
}

bool ShaderValues::HasSameValues(const ShaderValues& other) const {
  if (_entries.size() != other._entries.size()) return false;
  // Equal counts and a one-way search are enough, because `Set` keeps at most one entry for a
  // property.
  return std::ranges::all_of(_entries, [&](const auto& entry) {
    const auto found = std::ranges::find(other._entries, entry.first, &std::pair<ShaderProperty, Content>::first);
    return found != other._entries.end() && found->second == entry.second;
  });
}

void ShaderValues::Merge(const ShaderValues& other) {
  // Goes through `Set`, so merging values that are already held leaves the version alone. The
  // defaults of `other` are not taken over.
  for (const auto& [property, content] : other._entries) Set(property, content);
}

void ShaderValues::Clear() {
  if (_entries.empty()) return;
  _entries.clear();
  _version = NextVersion();
}

void ShaderValues::Remove(ShaderProperty property) {
  if (std::erase_if(_entries, [&](const auto& entry) { return entry.first == property; }) > 0) _version = NextVersion();
}

void ShaderValues::Set(ShaderProperty property, Content content) {
  for (auto& [key, present] : _entries) {
    if (key != property) continue;
    if (present == content) return;
    present = std::move(content);
    _version = NextVersion();
    return;
  }
  _entries.emplace_back(property, std::move(content));
  _version = NextVersion();
}

uint64_t ShaderValues::NextVersion() {
  // One counter for all sets, so that even two new, empty ones differ; atomic, so that threads
  // cannot draw the same number.
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

}  // namespace motte::inline host
