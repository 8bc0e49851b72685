#pragma once

#include "host/scene/Component.h"

// Marks that authoring tools leave in templates. They have no behaviour.
namespace motte {

/// On a reusable component template.
class UITemplate : public Component {};

/// On a window that is built from such templates.
class UITemplateControler : public Component {
 public:
  /// Where its `UITemplateWindowMeta` is, and where it was before.
  std::string uiTemplateMetaPath, lastTemplateMetaPath;
};

}  // namespace motte
