/*
 * Cuts and joins paths purely as texts, and judges whether a relative path could leave the folder
 * it is put behind. `Stem` and `Extension` build on `FileName`, so dots in folder names do not
 * count. The two checks also read "\" as a separator, which the cutting functions do not.
 */
#include "host/files/Path.h"

#include <algorithm>

#include "host/core/Text.h"

namespace motte::inline host::Path {
namespace {

constexpr size_t kAbsent = std::string_view::npos;

std::vector<std::string> PiecesOf(std::string_view path) { return Text::Split(Text::Replace(path, "\\", "/"), "/"); }

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
  if (folder.empty() || name.empty()) return std::string(folder.empty() ? name : folder);
  while (folder.ends_with('/')) folder.remove_suffix(1);
  while (name.starts_with('/')) name.remove_prefix(1);
  // "a/" and "/b" give "a/b"; "/" and "b" give "/b", as the root's slash is stripped and put back.
  return std::string(folder).append("/").append(name);
}

std::string Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  // At least one character is kept, so the folder of "/a" is "/" and not empty.
  return slash == kAbsent ? "" : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

// Without a "/", `npos + 1` wraps round to 0 and the whole text is the name.
std::string FileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string Stem(std::string_view path) {
  const std::string name = FileName(path);
  // Only the last "." counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty stem.
  return name.substr(0, name.rfind('.'));
}

std::string Extension(std::string_view path) { return FileName(path).substr(Stem(path).size()); }

bool StaysInside(std::string_view relativePath) {
  // The system splits at "/" alone, while callers may turn "\" into "/": the path must be sound both ways.
  const auto neverClimbsOut = [](const std::vector<std::string>& pieces) {
    int depth = 0;
    // The depth is tested after every piece, not just at the end: "a/../../b" runs 1, 0, -1 and is
    // refused, though it would end at 0.
    return std::ranges::all_of(pieces, [&](const std::string& piece) {
      if (!piece.empty() && piece != ".") depth += piece == ".." ? -1 : 1;
      return depth >= 0;
    });
  };
  // For "a\b/../.." the first reading runs 1, 2, 1, 0 and passes, while the second sees "a\b" as
  // one piece, runs 1, 0, -1 and refuses.
  return relativePath.find('\0') == kAbsent && neverClimbsOut(PiecesOf(relativePath)) &&
         neverClimbsOut(Text::Split(relativePath, "/"));
}

bool IsPlainRelative(std::string_view path) {
  const std::vector<std::string> pieces = PiecesOf(path);
  return path.find('\0') == kAbsent && !pieces.front().empty() &&
         std::ranges::none_of(pieces, [](const std::string& piece) { return piece == "." || piece == ".."; });
}

}  // namespace motte::inline host::Path
