/*
 * Wraps the system's open and flush calls so that a failure becomes an `Error` naming the action,
 * path and reason.
 */
#include "host/files/Descriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <system_error>

#include "host/core/Error.h"

namespace motte::inline host::descriptor {

void Fail(std::string_view action, std::string_view path, int code) {
  const bool isFull = code == ENOSPC || code == EDQUOT || code == EFBIG;
  throw Error(
      fmt::format("Cannot {} {}: {}", action, path, isFull ? "Disk full" : std::generic_category().message(code)));
}

const char* Checked(const std::string& path) {
  if (path.find('\0') != std::string::npos) throw Error("A path cannot hold a NUL");
  return path.c_str();
}

int Open(const std::string& path, int flags, std::string_view action) {
  // The descriptor is not passed on to programs that this one starts. The mode counts only when
  // `flags` create the file.
  const int opened = open(Checked(path), flags | O_CLOEXEC, 0666);
  if (opened < 0) Fail(action, path);
  return opened;
}

void Flush(const std::string& path, int (*flush)(int)) {
  // An empty path stands for the current folder.
  const int opened = Open(path.empty() ? "." : path, O_RDONLY, "flush");
  // Saved before `close`, which may change `errno`.
  const int code = flush(opened) == 0 ? 0 : errno;
  close(opened);
  // Some file systems cannot flush a folder.
  if (code != 0 && code != EINVAL) Fail("flush", path, code);
}

}  // namespace motte::inline host::descriptor
