#pragma once

#include <mutex>
#include <string>

#include "host/core/Log.h"

namespace motte::test {

/// Collects what any thread writes to the engine log while it exists.
class LogCapture {
 public:
  LogCapture();

  /// Every message and trace, each ended by a line break.
  std::string text() const;
  /// How often the part occurs in `text`.
  int Count(std::string_view part) const;

 private:
  mutable std::mutex _lock;
  std::string _text;
  Log::Subscription _subscription;
};

}  // namespace motte::test
