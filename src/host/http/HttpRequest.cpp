/*
 * Works out the default time-out and percent-encodes text for requests.
 */
#include "host/http/HttpRequest.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/core/Settings.h"

namespace motte::inline host {

std::chrono::milliseconds HttpRequest::DefaultTimeout() {
  constexpr double kLongest = 24 * 60 * 60;
  // The limits come before the conversion, so the cast cannot overflow: -5 gives 0, and 100000
  // gives 86400 seconds.
  const double seconds = std::min(kLongest, std::max(0.0, Settings::Number("http.timeout", 30)));
  return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

std::string HttpRequest::Escape(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // `char` may be signed; without the cast the byte E9 could print as a negative number
      // instead of "%E9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

}  // namespace motte::inline host
