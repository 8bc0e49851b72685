#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "support/Program.h"

namespace motte::test {

/// One fault of the disk, for a run of the real program. preload/DiskFaults.cpp does the work.
///
///     Program(game.RunArguments(), DiskFault{"kill", 7}.Under(game.data())).Wait();
struct DiskFault {
  /// The environment that brings it about for the files under that folder.
  Program::Words Under(const std::string& folder) const {
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    return {"LD_PRELOAD=" + std::filesystem::read_symlink("/proc/self/exe").replace_filename("disk_faults.so").string(),
            fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizerOptions ? sanitizerOptions : ""),
            "MOTTE_FAULT_FOLDER=" + std::filesystem::canonical(folder).string(), "MOTTE_FAULT=" + kind,
            fmt::format("MOTTE_FAULT_AT={}", operation)};
  }

  /// False for a run that had fewer operations.
  static bool Struck(const Program::Outcome& run) { return run.err.find("The disk fault struck") != std::string::npos; }

  /// "kill", "fail" or "full".
  std::string kind;
  /// Counted from 1.
  int operation = 1;
};

}  // namespace motte::test
