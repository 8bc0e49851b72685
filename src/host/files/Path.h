#pragma once

#include <string>
#include <string_view>

/// Paths as texts, with "/" between their pieces. Nothing here touches the disk.
namespace motte::inline host::Path {

/// With exactly one "/" at the joint. An empty side gives the other.
std::string Join(std::string_view folder, std::string_view name);
/// "a/b" of "a/b/c.txt"; empty when there is no "/".
std::string Folder(std::string_view path);
/// "c.txt" of "a/b/c.txt".
std::string FileName(std::string_view path);
/// "c" of "a/b/c.txt".
std::string Stem(std::string_view path);
/// ".txt" of "a/b/c.txt"; empty when the name has no ".".
std::string Extension(std::string_view path);

/// Whether the path, put behind a folder, stays in it: no ".." climbs out, and it holds no NUL. A leading "/" counts
/// as nothing, and "\" as "/".
bool StaysInside(std::string_view relativePath);
/// The stricter test for names from outside: not empty, not absolute, no NUL, and no "." or ".." piece.
bool IsPlainRelative(std::string_view path);

}  // namespace motte::inline host::Path
