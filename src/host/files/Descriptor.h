#pragma once

#include <cerrno>
#include <string>
#include <string_view>

// What the files of this folder share for talking to the system.
namespace motte::inline host::descriptor {

/// Throws "Cannot <action> <path>: <reason>".
[[noreturn]] void Fail(std::string_view action, std::string_view path, int code = errno);

/// Refuses a path that holds a NUL, which the system would cut short.
const char* Checked(const std::string& path);

/// Throws when the path cannot be opened.
int Open(const std::string& path, int flags, std::string_view action);

/// Opens the path only to hand it to `flush`, which is fsync or syncfs.
void Flush(const std::string& path, int (*flush)(int));

}  // namespace motte::inline host::descriptor
