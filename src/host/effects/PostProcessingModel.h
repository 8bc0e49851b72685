#pragma once

#include "host/core/Object.h"

namespace motte::inline host {

/// One effect of a `PostProcessProfile`, with its switch. An effect is off until it is enabled.
class PostProcessingModel : public Object {
 public:
  bool enabled = false;

 protected:
  PostProcessingModel() = default;
};

}  // namespace motte::inline host
