#pragma once

#include <string>

namespace motte {

/// The current language. Main thread only.
class XLocalizationTextPath {
 public:
  static const std::string& GetCurrentLgId() { return _currentLgId; }
  static void SetCurrentLgId(std::string lgId) { _currentLgId = std::move(lgId); }

 private:
  static inline std::string _currentLgId = "zh-CN";
};

}  // namespace motte
