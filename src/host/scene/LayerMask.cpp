/*
 * Keeps one table of layer names and answers lookups and masks from it. `Declare` and `Check` both
 * go through `Names::Add`, so they apply the same rules, one to the shared table and the other to
 * a throwaway one.
 */
#include "host/scene/LayerMask.h"

#include <fmt/format.h>

#include <array>

#include "host/core/Error.h"
#include "host/core/Object.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

struct Names {
  Names() {
    layers[0] = "Default";
    layers[5] = "UI";
  }

  int Find(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 1.
    return name.empty() || found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
  }

  void Add(int layer, std::string_view name) {
    if (layer < 0 || layer >= SceneObject::kLayerCount) {
      throw Error(fmt::format("There is no layer {}: layers are 0 to {}", layer, SceneObject::kLayerCount - 1));
    }
    if (name.empty()) throw Error(fmt::format("Layer {} cannot have the empty name", layer));
    std::string& present = layers[layer];
    // Declaring the same pair again is accepted. The assignment comes after all the checks, so a
    // refused name leaves the table as it was.
    if (present == name) return;
    if (!present.empty()) throw Error(fmt::format("Layer {} is \"{}\" already", layer, present));
    if (const int other = Find(name); other >= 0)
      throw Error(fmt::format("\"{}\" names layer {} already", name, other));
    present = name;
  }

  std::array<std::string, SceneObject::kLayerCount> layers;
};

Names& names() { return Singleton<Names>(); }

}  // namespace

void LayerMask::Declare(int layer, std::string_view name) { names().Add(layer, name); }

void LayerMask::Check(const std::vector<std::pair<std::string, int>>& layers) {
  // Starts from the built-in names, not from those declared so far. Entries are tested against
  // earlier ones: layer 8 given as "A" and then as "B" throws.
  Names trial;
  for (const auto& [name, layer] : layers) trial.Add(layer, name);
}

void LayerMask::Forget() { names() = Names(); }

int LayerMask::NameToLayer(std::string_view name) { return names().Find(name); }

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < SceneObject::kLayerCount ? names().layers[layer] : std::string();
}

namespace {

template <class Names>
int MaskOf(const Names& names) {
  unsigned mask = 0;
  for (const auto& name : names) {
    // "Default" and "UI" give 1 | 32 = 33. Layer 31 takes the top bit, so a mask with it is a
    // negative int.
    if (const int layer = LayerMask::NameToLayer(name); layer >= 0) mask |= 1U << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace

int LayerMask::GetMask(std::span<const std::string> names) { return MaskOf(names); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

}  // namespace motte::inline host
