#pragma once

#include "ui/richtext/RichColorTextVO.h"

namespace motte {

/// A stretch of a rich text that is a link.
class RichLinkTextVO final : public RichColorTextVO {
 public:
  Ref<RichColorTextVO> NewLike() const override {
    const auto twin = New<RichLinkTextVO>();
    twin->color = color;
    twin->linkId = linkId;
    twin->source = source;
    return twin;
  }

  /// A JSON object, followed by the markup's closing parenthesis.
  std::string linkId;
  /// The link's whole markup.
  std::string source;
};

}  // namespace motte
