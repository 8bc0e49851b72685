#pragma once

namespace motte::test {

/// Runs the current test again, in a process of its own with a virtual desktop of 800x600, where this is true and the
/// test goes on; here it is false, once that process has passed.
bool IsOnVirtualDesktop();

}  // namespace motte::test
