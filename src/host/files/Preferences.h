#pragma once

#include <string>
#include <string_view>

/// The player's stored settings: a few texts that outlive the run, in one file under the persistent root. Any thread
/// may use them. Nothing here throws: a damaged file reads as empty, and a failed write is logged.
namespace motte::inline host::Preferences {

std::string Text(std::string_view key, std::string_view fallback = {});
/// Writes the file at once when the value is new.
void Set(std::string_view key, std::string_view value);

}  // namespace motte::inline host::Preferences
