#pragma once

#include "lib/collections/CommomCompare.h"

namespace motte {

/// Row numbers in ascending order. No two count as equal.
class RichKeyCompare : public CommomCompare {};

}  // namespace motte
