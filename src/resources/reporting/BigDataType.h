/*
 * Names the codes as text, the form in which `BigDataManager` reads them from a table's "type"
 * entry and posts them as `dataType`.
 */
#pragma once

#include <string_view>

namespace motte {

/// The "type" codes of analytics beacons.
struct BigDataType {
  static constexpr std::string_view DEVICE_INFO = "1";
  static constexpr std::string_view DECOMPRESS_START = "10";
  static constexpr std::string_view DECOMPRESS_END = "11";
  static constexpr std::string_view SCENE_CHANGE_TIME = "12";
  static constexpr std::string_view DECOMPRESS_INFO = "17";
  static constexpr std::string_view DYNAMIC_DOWN_ERROR = "18";
  static constexpr std::string_view PING_TIME = "81";
};

}  // namespace motte
