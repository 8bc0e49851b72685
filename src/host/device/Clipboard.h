#pragma once

#include <string>

/// The desktop's clipboard while a window is open; without one, a clipboard of the process's own. Main thread only.
namespace motte::inline host::Clipboard {

std::string text();
void SetText(std::string text);

}  // namespace motte::inline host::Clipboard
