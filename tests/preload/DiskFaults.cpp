// A library for LD_PRELOAD that makes the disk misbehave under one folder. support/DiskFault.h sets it up:
//
//     MOTTE_FAULT_FOLDER   the folder
//     MOTTE_FAULT          "kill" ends the process in place of an operation, "fail" fails that one operation, and
//     "full"
//                          fails that write and every later one
//     MOTTE_FAULT_AT       which operation, counted from 1
//
// It is built without sanitizers and calls nothing that needs setting up, so it also loads into a sanitized program.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

enum class Operation { Write, Change, Flush };

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsWatched(std::string_view path) {
  const std::string_view folder = Variable("MOTTE_FAULT_FOLDER");
  return !folder.empty() && path.starts_with(folder);
}

bool IsWatched(int descriptor) {
  char link[32], path[4096];
  std::snprintf(link, sizeof(link), "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, sizeof(path));
  return length > 0 && IsWatched({path, static_cast<size_t>(length)});
}

/// Counts the operation, and gives its error number, or 0 to let it happen.
int Strike(Operation operation) {
  static std::atomic<long> count = 0;
  const std::string_view fault = Variable("MOTTE_FAULT");
  // A kill before a flush leaves what a kill after it does.
  if ((fault == "kill" && operation == Operation::Flush) || (fault == "full" && operation != Operation::Write)) {
    return 0;
  }

  const long number = ++count, wanted = std::strtol(Variable("MOTTE_FAULT_AT").data(), nullptr, 10);
  if (number == wanted) std::fputs("The disk fault struck\n", stderr);
  if (fault == "full") return number >= wanted ? ENOSPC : 0;
  if (number == wanted && fault == "kill") kill(getpid(), SIGKILL);
  return number == wanted ? EIO : 0;
}

template <class Function, class Target, class... Args>
auto Intercept(const char* name, bool isWatched, Operation operation, Target target, Args... rest) {
  const auto real = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
  const int code = isWatched && IsWatched(target) ? Strike(operation) : 0;
  if (code == 0) return real(target, rest...);
  errno = code;
  return decltype(real(target, rest...)){-1};
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Intercept<int(const char*, int, ...)>("open", (flags & O_ACCMODE) != O_RDONLY, Operation::Change, path, flags,
                                               mode);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  return Intercept<ssize_t(int, const void*, size_t)>("write", true, Operation::Write, descriptor, bytes, count);
}

int rename(const char* from, const char* to) noexcept {
  return Intercept<int(const char*, const char*)>("rename", true, Operation::Change, from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
  const auto real =
      reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(dlsym(RTLD_NEXT, "renameat2"));
  const int code = IsWatched(std::string_view(from)) ? Strike(Operation::Change) : 0;
  if (code == 0) return real(fromFolder, from, toFolder, to, flags);
  errno = code;
  return -1;
}

int truncate(const char* path, off_t length) noexcept {
  return Intercept<int(const char*, off_t)>("truncate", true, Operation::Change, path, length);
}

int mkdir(const char* path, mode_t mode) noexcept {
  return Intercept<int(const char*, mode_t)>("mkdir", true, Operation::Change, path, mode);
}

int unlink(const char* path) noexcept { return Intercept<int(const char*)>("unlink", true, Operation::Change, path); }

int remove(const char* path) noexcept { return Intercept<int(const char*)>("remove", true, Operation::Change, path); }

int fsync(int descriptor) { return Intercept<int(int)>("fsync", true, Operation::Flush, descriptor); }

int fdatasync(int descriptor) { return Intercept<int(int)>("fdatasync", true, Operation::Flush, descriptor); }

}  // extern "C"
