#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace motte::inline host {

/// What to ask of an HTTP server. Only http and https are spoken, redirects are followed, certificates are always
/// validated, and no credentials are added. Time-outs run on real time; the error text of each holds "timed out",
/// and "Connection time out" too when no answer had begun. That of an unknown name holds "Unable to resolve host".
struct HttpRequest {
  enum class Method { Get, Head, Post };

  static constexpr std::string_view kUrlEncodedForm = "application/x-www-form-urlencoded";

  /// The setting "http.timeout", in seconds; 30 without it.
  static std::chrono::milliseconds DefaultTimeout();
  /// Percent-encodes all but letters, digits and "-._~", for one piece of an address or a form.
  static std::string Escape(std::string_view text);

  /// Blanks, control characters and bytes beyond ASCII in it are percent-encoded on the way out.
  std::string url;
  Method method = Method::Get;
  // For a POST.
  std::string contentType;
  std::string body;
  /// Above 0, asks for the body from this byte on. A server that complies answers 206, one that does not 200.
  int64_t rangeFrom = 0;
  bool useHttp10 = false;

  /// The longest wait for the answer to begin. It starts anew while a body is going out.
  std::chrono::milliseconds responseTimeout = DefaultTimeout();
  /// The longest wait for more of the answer's body.
  std::chrono::milliseconds readTimeout = DefaultTimeout();
};

}  // namespace motte::inline host
