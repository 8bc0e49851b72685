#pragma once

#include "host/core/Object.h"
#include "ui/localization/XLocalizationTextPath.h"

namespace motte {

/// The way to the player's language. Main thread only.
class XLocalizationManager : public Object {
 public:
  static XLocalizationManager& instance() { return Singleton<XLocalizationManager>(); }

  /// The current language id: "zh-CN" at first.
  const std::string& GetCurrentLg() const { return XLocalizationTextPath::GetCurrentLgId(); }
};

}  // namespace motte
