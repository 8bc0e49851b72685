#pragma once

#include <array>
#include <span>

#include "resources/paths/PathData.h"

namespace motte {

/// The folder markers that decide which bundle holds a resource, and under which name. A folder that ends in "_A", and
/// the script folder, is one bundle with all below it. Under a folder that ends in "_F", and under the game data, each
/// folder is a bundle. Any other file is a bundle of its own.
class TypeAB {
 public:
  enum class ETYPTE { A, F, B, P, Null };

  static constexpr std::array<std::string_view, 2> aFloder{"_A", PathData::AB_A_FLODER_LUA_PATH};
  static constexpr std::array<std::string_view, 2> fFloder{PathData::AB_F_FLODER_GAME_DATA_PATH, "_F"};
  // These three only classify.
  static constexpr std::array<std::string_view, 1> bFloder{"_B"};
  static constexpr std::array<std::string_view, 1> pFloder{"_P"};
  static constexpr std::array<std::string_view, 1> oFloder{PathData::AB_O_FLODER_GAME_BASE_DATA};

  /// With "/" for every "\". The functions below do this themselves.
  static std::string RePlace(std::string_view p);
  /// The bundle path: the key of the file's bundle in the version lists. For a file that `isOneFile`, its own path.
  static std::string GetFileABPath(std::string_view path);
  /// The asset's name in its bundle: the file's name without extension, or the whole path when it `isOneFile`.
  static std::string GetFileABName(std::string_view path);
  /// Whether no marker occurs in the path. "_A" counts anywhere, so "Btn_Atlas/a.png" is a bundle of its own whose
  /// asset has a short name.
  static bool isOneFile(std::string_view path);

  /// The kind of the marker that occurs latest in the path.
  static ETYPTE DirectsType(std::string_view path);
  static bool isTypeA(std::string_view path) { return DirectsType(path) == ETYPTE::A; }
  static bool isTypeF(std::string_view path) { return DirectsType(path) == ETYPTE::F; }
  static bool isTypeB(std::string_view path) { return DirectsType(path) == ETYPTE::B; }
  static bool isTypeP(std::string_view path) { return DirectsType(path) == ETYPTE::P; }
  static bool isTypeNull(std::string_view path) { return DirectsType(path) == ETYPTE::Null; }
  static bool isTypeO(std::string_view path) { return IndexMax(oFloder, path) >= 0; }
  /// The largest position at which one of the markers first occurs; -1 when none does.
  static int IndexMax(std::span<const std::string_view> floader, std::string_view path);
};

}  // namespace motte
