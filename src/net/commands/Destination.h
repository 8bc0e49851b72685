#pragma once

#include <cstdint>

namespace motte {

/// For the scripts; the framework does not read it.
struct Destination {
  static constexpr int16_t SERVER = 2;
};

}  // namespace motte
