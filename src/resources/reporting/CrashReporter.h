#pragma once

#include <string>
#include <string_view>

namespace motte {

/// Keeps reports of what went wrong in "CrashReports/Reports.log" under the persistent root. When that file is full
/// it becomes "Reports.old.log", so the two stay small. Any thread may call it. It never throws and never ends the
/// game: a report that cannot be written is lost.
class CrashReporter {
 public:
  /// Who is reporting. The application's id is the setting "crashReport.appId".
  struct Identity {
    std::string channel;
    std::string version;
    std::string user;
  };

  /// From now on every error and unhandled failure in the engine log is reported, each distinct one once. A later
  /// call only replaces the identity.
  static void Start(Identity identity);
  /// A fact that every later report carries.
  static void SetSceneData(std::string_view key, std::string_view value);
  /// Reports a failure that the game has handled.
  static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);
};

}  // namespace motte
