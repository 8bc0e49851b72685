#pragma once

#include <optional>
#include <span>
#include <string_view>

/// The files of builtin/, which are compiled into the program.
namespace motte::inline host::Builtin {

struct File {
  /// Relative to builtin/: "Shaders/Sprite.shader".
  std::string_view path;
  std::string_view bytes;
};

/// Sorted by path.
std::span<const File> All();
std::optional<std::string_view> Find(std::string_view path);

}  // namespace motte::inline host::Builtin
