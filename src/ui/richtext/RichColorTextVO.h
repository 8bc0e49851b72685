#pragma once

#include "host/core/Ref.h"

namespace motte {

/// A stretch of a rich text in one colour.
class RichColorTextVO : public Object {
 public:
  /// Another stretch of the same kind and look.
  virtual Ref<RichColorTextVO> NewLike() const {
    const auto twin = New<RichColorTextVO>();
    twin->color = color;
    return twin;
  }

  bool isNewLine = false;
  std::string content;
  /// The start tag as it is written, "[#C7]"; empty for the label's own colour.
  std::string color;
};

}  // namespace motte
