#pragma once

#include <memory>

#include "host/core/Ref.h"
#include "host/http/WebForm.h"

namespace motte::inline host {

struct HttpJob;

/// A request that runs in the background from the moment it is made, and keeps the answer in memory. Poll it from
/// one thread; dropping it aborts it. At most 20 run against one server at a time, and the rest wait their turn.
///
///     const auto request = WebRequest::Get(url);
///     while (!request->isDone()) co_await Wait::NextFrame();
class WebRequest : public Object {
 public:
  static Ref<WebRequest> Get(std::string url);
  static Ref<WebRequest> Post(std::string url, const WebForm& form);

  explicit WebRequest(HttpRequest request);
  ~WebRequest() override;

  const std::string& url() const { return _url; }
  bool isDone() const;
  /// The share of the stated length that has arrived, from 0 to 1. Without a stated length it creeps towards 1, so
  /// that it still moves whenever bytes arrive.
  float progress() const;
  /// Ends the request with a network error, unless it is done.
  void Abort();

  // These are false, 0 or empty until the request is done.
  /// No whole answer came: no connection, a time-out, a body cut short.
  bool isNetworkError() const;
  /// The status is 400 or above.
  bool isHttpError() const;
  bool failed() const { return isNetworkError() || isHttpError(); }
  const std::string& error() const;
  int status() const;
  const std::string& data() const;
  /// The body as UTF-8, without a byte-order mark.
  std::string text() const;
  /// Moves the body out.
  std::string TakeData();

 private:
  std::string _url;
  std::shared_ptr<HttpJob> _job;
};

}  // namespace motte::inline host
