#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace motte::inline host {

/// The names of the layers of scene objects, and masks made of them: bit n of a mask stands for layer n. Layer 0 is
/// "Default" and layer 5 "UI"; a game names others in its game.json. Main thread only.
class LayerMask {
 public:
  /// Gives the layer a name; a layer has one name, and a name one layer. Throws `Error` for a layer out of
  /// 0 to 31, an empty name, or a layer or name that already has another.
  static void Declare(int layer, std::string_view name);
  /// Throws what `Declare` would for any of these names, given together, and changes nothing.
  static void Check(const std::vector<std::pair<std::string, int>>& layers);
  /// Back to the two built-in names.
  static void Forget();

  /// The layer of that name; -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  /// Empty for a layer without a name, or one that does not exist.
  static std::string LayerToName(int layer);
  /// The layers of those names; unknown names add nothing.
  static int GetMask(std::span<const std::string> names);
  /// `~LayerMask::GetMask({"NpcItem"})` admits every layer but that one.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace motte::inline host
