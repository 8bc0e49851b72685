/*
 * Finds a compiled-in file by binary search, which relies on `All()` being sorted by path; an
 * unknown path gives nothing.
 */
#include "host/files/Builtin.h"

#include <algorithm>

namespace motte::inline host::Builtin {

std::optional<std::string_view> Find(std::string_view path) {
  const std::span<const File> files = All();
  const auto found = std::ranges::lower_bound(files, path, {}, &File::path);
  return found != files.end() && found->path == path ? std::optional(found->bytes) : std::nullopt;
}

}  // namespace motte::inline host::Builtin
