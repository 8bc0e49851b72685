#pragma once

#include "host/core/Type.h"

namespace motte {

/// Runs every topic's types.cpp. Call it once, before anything else. The build writes its body.
void DescribeAll();

}  // namespace motte
