#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace motte::test {

/// The real `motte`, running as a child process. It is killed when this object goes.
class Program {
 public:
  using Words = std::vector<std::string>;

  struct Outcome {
    /// For a process that a signal ended, 128 plus the signal's number.
    int exitCode = 0;
    std::string out, err;
    /// Resident, in bytes, as last seen while the program was waited for.
    int64_t peakMemory = 0;
    double processorSeconds = 0;
  };

  /// `environment` holds "NAME=value" entries that are added to this process's own.
  explicit Program(const Words& arguments, const Words& environment = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  pid_t id() const { return _id; }
  /// What it has written so far.
  std::string out() const;
  std::string err() const;
  /// False when it ends without having printed that.
  [[nodiscard]] bool WaitForOutput(std::string_view text);
  bool hasEnded();
  void Signal(int signal) const;
  /// Waits for its end. Throws `Error` when that takes minutes.
  Outcome Wait();

 private:
  TempFolder _folder;
  pid_t _id = 0;
  int64_t _peakMemory = 0;
  std::optional<Outcome> _outcome;
};

}  // namespace motte::test
