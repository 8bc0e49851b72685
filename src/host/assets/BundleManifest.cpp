/*
 * Maps bundle names to the names of their direct dependencies and turns that map into a JSON
 * object and back. Indirect dependencies are not stored: a breadth-first walk over the map finds
 * them on each request.
 */
#include "host/assets/BundleManifest.h"

#include <unordered_set>

#include "host/assets/Document.h"

namespace motte::inline host {

Ref<BundleManifest> BundleManifest::Decode(std::string_view text) {
  auto manifest = New<BundleManifest>();
  const Ref<Hashtable> table = Document::Parse(text);
  for (const auto& [bundle, needed] : *table) {
    manifest->Add(bundle.AsText(), FromValue<std::vector<std::string>>(needed));
  }
  return manifest;
}

std::string BundleManifest::Encode() const {
  const auto table = New<Hashtable>();
  for (const auto& [bundle, needed] : _dependencies) table->Set(bundle, ToValue(needed));
  return Document::Write(table);
}

void BundleManifest::Add(std::string_view bundle, std::vector<std::string> directDependencies) {
  _dependencies[bundle] = std::move(directDependencies);
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view bundle) const {
  // These views point into the argument and into strings that `_dependencies` owns, so the map
  // must not change during the walk.
  std::vector<std::string_view> reached{bundle};
  std::unordered_set<std::string_view> seen{bundle};
  for (size_t next = 0; next < reached.size(); ++next) {
    const std::vector<std::string>* direct = _dependencies.Find(reached[next]);
    if (!direct) continue;
    for (const std::string& needed : *direct) {
      // A name enters the queue once, so loops end: with a → b, c and b → a, c the queue becomes
      // a, b, c.
      if (seen.insert(needed).second) reached.emplace_back(needed);
    }
  }
  // The first entry is the bundle that was asked about.
  return {reached.begin() + 1, reached.end()};
}

}  // namespace motte::inline host
