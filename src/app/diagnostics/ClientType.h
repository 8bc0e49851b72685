#pragma once

#include <string_view>

namespace motte {

/// The names of the kinds of client.
struct ClientType {
  static constexpr std::string_view IOS = "IOS";
  static constexpr std::string_view ANDROID = "ANDROID";
  static constexpr std::string_view WEB = "WEB";
  static constexpr std::string_view H5 = "H5";
};

}  // namespace motte
