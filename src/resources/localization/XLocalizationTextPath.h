#pragma once

#include <string>

#include "host/files/Roots.h"

namespace motte {

/// The current language, and where its tables are. Main thread only.
class XLocalizationTextPath {
 public:
  static constexpr std::string_view LgFatherFolder = "GameData";
  /// For display only.
  static std::string DEFAULTSHOWPATH() { return Roots::package + "/ResourcesData/GameData/language_F/zh-CN/"; }

  static const std::string& GetCurrentLgId() { return _currentLgId; }
  static void SetCurrentLgId(std::string lgId) {
    _currentLgFolder = lgId;
    _currentLgId = std::move(lgId);
  }

  /// The current language's folder, as a resource path.
  static std::string TableFolder() { return std::string(LgFatherFolder) + "/language_F/" + _currentLgFolder; }
  static std::string TablePath(std::string_view fileName) { return (TableFolder() + '/').append(fileName); }
  /// The last part of a path written with either kind of slash.
  static std::string LastPart(std::string_view path) { return std::string(path.substr(path.find_last_of("/\\") + 1)); }

 private:
  static inline std::string _currentLgId = "zh-CN";
  static inline std::string _currentLgFolder = "zh-CN";
};

}  // namespace motte
