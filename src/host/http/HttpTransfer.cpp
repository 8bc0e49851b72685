/*
 * Runs HTTP requests on libcurl's multi interface. The constructor sets up a handle and adds it to
 * a driver; from then on `Advance` moves the driver's transfers, and `Await` sleeps until there is
 * something to do. During `Advance`, libcurl calls back into the object, which gathers the body,
 * notes when the answer begins and restarts its time-out clock at signs of life. The caller has to
 * compare `timeLeft` with zero itself, as no time-out is given to libcurl here. The driver must
 * outlive its transfers.
 */
#include "host/http/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

using std::chrono::milliseconds;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;
constexpr long kReceiveBufferSize = 64L * 1024;
/// The most that is set aside on the server's word alone.
constexpr int64_t kLargestReserve = int64_t{256} << 20;

/// File names reach addresses as they are, but a request line has no room for blanks or bytes beyond ASCII.
std::string MakeSendable(std::string_view url) {
  std::string sendable;
  for (const char byte : url) {
    // Where `char` is signed, bytes beyond ASCII are negative and fail the first test; elsewhere
    // they fail the second. "%" passes, so an address that is already encoded is not encoded
    // twice.
    if (byte > ' ' && byte <= '~') {
      sendable += byte;
    } else {
      sendable += HttpRequest::Escape({&byte, 1});
    }
  }
  return sendable;
}

// With the flag, an address without a port gives its scheme's own, such as 443 for https. The text
// belongs to the caller and is freed with `curl_free`.
std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text ? text : "";
}

bool IsLoopback(std::string_view server) {
  // The colon closes the name, so that "localhost.example:80" does not match. `ServerOf` puts a
  // port behind each host.
  return server.starts_with("127.0.0.1:") || server.starts_with("localhost:") || server.starts_with("[::1]:");
}

}  // namespace

HttpDriver MakeHttpDriver() {
  // A static is initialized once even when several threads arrive together, and the result is
  // remembered for later calls.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  HttpDriver driver(started == CURLE_OK ? curl_multi_init() : nullptr, curl_multi_cleanup);
  if (!driver) throw Error("The HTTP client cannot start");
  return driver;
}

std::string HttpTransfer::ServerOf(std::string_view url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, MakeSendable(url).c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return {};
  return PartOf(parsed.get(), CURLUPART_HOST) + ":" + PartOf(parsed.get(), CURLUPART_PORT);
}

void HttpTransfer::Advance(const HttpDriver& driver) {
  int count = 0;
  curl_multi_perform(driver.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(driver.get(), &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    // One driver may carry several transfers. The pointer stored as `CURLOPT_PRIVATE` leads from
    // the finished handle back to its object.
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<HttpTransfer*>(transfer)->_result = message->data.result;
  }
}

void HttpTransfer::Await(const HttpDriver& driver, milliseconds longest) {
  // The cap keeps the count within an `int`. Waking early does no harm to a caller that checks its
  // condition again, as the stream's loop does.
  const milliseconds wait = std::min<milliseconds>(longest, std::chrono::hours(1));
  curl_multi_poll(driver.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
}

template <class T>
void HttpTransfer::Set(CURLoption option, T value) {
  // libcurl reads the value as a variadic argument, so its type must be exactly the one the option
  // expects: hence `1L` and the casts to `long` and `curl_off_t`.
  const CURLcode code = curl_easy_setopt(_handle.get(), option, value);
  if (code != CURLE_OK) throw Error(fmt::format("The request cannot be made: {}", curl_easy_strerror(code)));
}

HttpTransfer::HttpTransfer(const HttpDriver& driver, HttpRequest request)
    : _driver(driver.get()), _request(std::move(request)) {
  SetRoute();
  SetMessage();
  // libcurl keeps this address, here and for the callbacks, so the object must stay where it is
  // while the handle is in use.
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_ERRORBUFFER, _errorText);
  Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  Set(CURLOPT_HEADERFUNCTION, OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
  Set(CURLOPT_XFERINFODATA, this);
  // Progress is off by default, and `OnProgress` would not be called.
  Set(CURLOPT_NOPROGRESS, 0L);
  // Keeps libcurl from using signals, which do not mix with several threads.
  Set(CURLOPT_NOSIGNAL, 1L);
  // Giving up on a request must not wait for a name look-up that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  RestartTimeout();
  if (curl_multi_add_handle(_driver, _handle.get()) != CURLM_OK) throw Error("The request cannot be started");
}

// The handle has to leave the driver before the members, and the handle with them, are destroyed.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(_driver, _handle.get()); }

void HttpTransfer::SetRoute() {
  Set(CURLOPT_URL, MakeSendable(_request.url).c_str());
  Set(CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects have a list of their own, so a server cannot send the request on to another scheme.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMostRedirects);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  // Without this, the blank line after a proxy's reply to CONNECT would reach `OnHeader` and pass
  // for the end of the answer's head.
  Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // The user's proxy cannot reach this machine's loopback.
  if (IsLoopback(ServerOf(_request.url))) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetMessage() {
  if (_request.useHttp10) Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  // 500 becomes "500-", which means from byte 500 to the end.
  if (_request.rangeFrom > 0) Set(CURLOPT_RANGE, fmt::format("{}-", _request.rangeFrom).c_str());
  if (_request.method == HttpRequest::Method::Head) Set(CURLOPT_NOBODY, 1L);
  if (_request.method != HttpRequest::Method::Post) return;

  // The size is given explicitly because the body may hold NULs. libcurl does not copy the body,
  // so `_request` must stay unchanged until the transfer ends.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
  Set(CURLOPT_POSTFIELDS, _request.body.data());
  AddHeader("Content-Type: " + _request.contentType);
  // A large body goes out at once, without asking the server first.
  AddHeader("Expect:");
  // Set once the list is complete. libcurl keeps only the pointer, so `_headers` has to live as
  // long as the handle uses it.
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::AddHeader(const std::string& line) {
  curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
  if (!list) throw Error("No memory for a request");
  // Appending to an existing list returns the same head. Resetting to it again would free the list
  // in use.
  if (!_headers) _headers.reset(list);
}

int HttpTransfer::status() const {
  // Stays 0 until a status line has arrived.
  long status = 0;
  curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

int64_t HttpTransfer::contentLength() const {
  curl_off_t length = -1;
  curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length;
}

std::string HttpTransfer::networkError() const {
  // A transfer still under way has no result and so no error.
  if (!_result || _result == CURLE_OK) return {};
  if (_result == CURLE_OPERATION_TIMEDOUT) return timeoutError();
  if (_result == CURLE_COULDNT_RESOLVE_HOST) return "Unable to resolve host " + ServerOf(_request.url);
  // The buffer holds the details of this failure; the general text serves when libcurl wrote none.
  return _errorText[0] != '\0' ? _errorText : curl_easy_strerror(*_result);
}

std::string HttpTransfer::httpError() const {
  return status() >= 400 ? fmt::format("The server answered with HTTP status {}", status()) : "";
}

std::string HttpTransfer::timeoutError() const {
  return _hasAnswer ? "The operation timed out" : "Connection time out: the operation timed out";
}

// Counts from the last sign of life, not from the start. With a limit of 30 s, 12 s of silence
// leave 18 s, and 31 s leave 0 rather than a negative time. The steady clock is not moved when the
// system's time is set.
milliseconds HttpTransfer::timeLeft() const {
  const auto silence = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - _lastActivity);
  return std::max(milliseconds::zero(), (_hasAnswer ? _request.readTimeout : _request.responseTimeout) - silence);
}

// Called for each header line; the blank one closes a head.
size_t HttpTransfer::OnHeader(char* bytes, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  const std::string_view line(bytes, size * count);
  const int statusClass = transfer.status() / 100;
  // Another head may follow an interim answer or a redirect.
  if ((line == "\r\n" || line == "\n") && statusClass != 1 && statusClass != 3) {
    transfer._hasAnswer = true;
    transfer.RestartTimeout();
    // Before the first piece of the body, so that it is never moved.
    if (transfer._request.method != HttpRequest::Method::Head) {
      // An unstated length, -1, reserves nothing. A stated 1 GiB reserves 256 MiB, and the text
      // grows from there as bytes arrive.
      transfer.body.reserve(static_cast<size_t>(std::clamp<int64_t>(transfer.contentLength(), 0, kLargestReserve)));
    }
  }
  // Any other count would make libcurl abort the transfer.
  return line.size();
}

size_t HttpTransfer::OnBody(char* bytes, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // Also covers a head that `OnHeader` passed over, such as a redirect status that is not followed
  // but has a body.
  transfer._hasAnswer = true;
  transfer.RestartTimeout();
  // An exception must not travel through libcurl's C code, so lack of memory becomes an error code
  // that ends the transfer.
  try {
    transfer.body.append(bytes, size * count);
  } catch (const std::bad_alloc&) {
    return CURL_WRITEFUNC_ERROR;
  }
  return size * count;
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // libcurl also calls this when nothing moves, so only a growing count of sent bytes is a sign of
  // life.
  if (sent > transfer._sent) transfer.RestartTimeout();
  transfer._sent = sent;
  // Anything but 0 could abort the transfer.
  return 0;
}

}  // namespace motte::inline host
