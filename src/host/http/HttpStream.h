#pragma once

#include <memory>
#include <span>
#include <stop_token>

#include "host/http/HttpRequest.h"

namespace motte::inline host {

/// One request whose answer is read piece by piece. Its calls block, so it is for worker threads. They throw `Error`
/// for a network failure or a time-out, and as soon as `stop` is requested.
class HttpStream {
 public:
  /// Returns when the answer's head has arrived. A status from 400 up throws as well.
  explicit HttpStream(HttpRequest request, std::stop_token stop = {});
  ~HttpStream();

  int status() const;
  /// The length that the answer states, in bytes; -1 when it states none.
  int64_t contentLength() const;

  /// Waits for at least one byte and gives the count; 0 at the end. A body that breaks off before its stated length
  /// simply ends there, so compare what was read with `contentLength`.
  size_t Read(std::span<char> buffer);

 private:
  class Reader;

  std::unique_ptr<Reader> _reader;
};

}  // namespace motte::inline host
