#pragma once

#include <string>
#include <string_view>

#include "host/core/Log.h"

namespace motte::inline host {

/// Logs `message` at `level` the first time `key` is given, and never again in the process, so that a fault that
/// repeats every frame is told once. Any thread may call it.
void LogOnce(Log::Level level, std::string_view key, std::string_view message);

/// Logs an error about some content, unless the same text has been logged before. Any thread may call it.
inline void LogContentErrorOnce(const std::string& message) { LogOnce(Log::Level::Error, message, message); }

}  // namespace motte::inline host
