#pragma once

#include "host/core/Type.h"

namespace motte {

/// Runs every topic's types.cpp, and then every folder's hooks.cpp, which connects the hooks of the folders below it.
/// Call it once, before anything else. The build writes its body.
void DescribeAll();

}  // namespace motte
