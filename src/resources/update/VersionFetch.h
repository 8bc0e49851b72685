#pragma once

#include <fmt/format.h>

#include "host/core/Text.h"
#include "host/http/WebRequest.h"
#include "host/scene/Clock.h"
#include "host/scene/Routine.h"

namespace motte {

/// A GET of one of the server's two version files, with a query that gets it past every cache.
class VersionFetch {
 public:
  // What the failure text of each file begins with. They look swapped, but scripts match on them.
  static constexpr std::string_view kTimePrefix = "version:", kListPrefix = "versionTime:";

  explicit VersionFetch(std::string_view url)
      : _request(WebRequest::Get(fmt::format("{}?version={}", url, Clock::Now().ticks))) {}

  Wait Done() const {
    return Wait::Until([request = _request] { return request->isDone(); });
  }

  /// An empty body is a failure too.
  bool failed() const { return _request->failed() || _request->data().empty(); }
  /// The prefix and the error text; empty when there is no such text.
  std::string Failure(std::string_view prefix) const {
    return _request->error().empty() ? "" : std::string(prefix) + _request->error();
  }
  /// The body, with nothing taken off.
  std::string text() const { return Text::FromBytes(_request->data()); }

 private:
  Ref<WebRequest> _request;
};

}  // namespace motte
