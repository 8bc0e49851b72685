#pragma once

#include <string>

namespace motte::inline host {

/// Logs an error about some content, unless the same text has been logged before. Any thread may call it.
void LogContentErrorOnce(const std::string& message);

}  // namespace motte::inline host
