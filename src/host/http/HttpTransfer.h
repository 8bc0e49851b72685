#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "host/http/HttpRequest.h"

namespace motte::inline host {

/// Drives any number of transfers on one thread, and keeps their connections for later ones.
using HttpDriver = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
HttpDriver MakeHttpDriver();

/// One request under way on a driver. This is the one place where libcurl is told how to speak HTTP.
class HttpTransfer {
 public:
  static constexpr std::string_view kAborted = "Request aborted";

  /// The host and port of the address; empty for a malformed one.
  static std::string ServerOf(std::string_view url);
  /// Moves every transfer of the driver on as far as it can without waiting.
  static void Advance(const HttpDriver& driver);
  /// Sleeps until there is more to do, the driver is woken, or the time is over.
  static void Await(const HttpDriver& driver, std::chrono::milliseconds longest);

  /// The driver must outlive the transfer.
  HttpTransfer(const HttpDriver& driver, HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  /// Whether the head of the final answer, the one behind all redirects, has arrived.
  bool hasAnswer() const { return _hasAnswer; }
  int status() const;
  /// -1 when the answer states none.
  int64_t contentLength() const;

  bool isOver() const { return _result.has_value(); }
  /// Whether the body ended before its stated length. That is a network error too.
  bool isCutShort() const { return _result == CURLE_PARTIAL_FILE && contentLength() >= 0; }
  // Both are empty when there is no such error.
  std::string networkError() const;
  std::string httpError() const;

  /// How long the server may still be silent; zero once it has timed out.
  std::chrono::milliseconds timeLeft() const;
  std::string timeoutError() const;
  void RestartTimeout() { _lastActivity = std::chrono::steady_clock::now(); }

  /// What has arrived of the body. The owner takes from it as it likes.
  std::string body;

 private:
  static size_t OnHeader(char* bytes, size_t size, size_t count, void* self);
  static size_t OnBody(char* bytes, size_t size, size_t count, void* self);
  static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent);

  template <class T>
  void Set(CURLoption option, T value);
  void SetRoute();
  void SetMessage();
  void AddHeader(const std::string& line);

  CURLM* const _driver;
  const HttpRequest _request;
  char _errorText[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
  std::optional<CURLcode> _result;
  std::chrono::steady_clock::time_point _lastActivity;
  curl_off_t _sent = 0;
  bool _hasAnswer = false;
};

}  // namespace motte::inline host
