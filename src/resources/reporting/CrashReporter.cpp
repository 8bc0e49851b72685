/*
 * Appends error reports to a log file under the persistent root. After `Start`, errors that reach
 * the log are reported by a listener, which skips those already seen; `ReportException` writes
 * directly, without that check. Both end in `Write`, which adds the current identity and scene
 * data, so these should be set before trouble begins. One lock covers this state and the file.
 */
#include "resources/reporting/CrashReporter.h"

#include <fmt/format.h>

#include <mutex>
#include <unordered_set>

#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/OrderedMap.h"
#include "host/core/Settings.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "host/scene/Clock.h"

namespace motte {
namespace {

/// In bytes.
constexpr int64_t kFullFileSize = 1 << 20;
constexpr size_t kMostRememberedErrors = 4096;

class ReportBook {
 public:
  void Start(CrashReporter::Identity identity) {
    // A second `Start` only replaces the identity; another listener would report each error twice.
    std::call_once(_listening, [this] {
      _subscription = Log::Listen([this](Log::Level level, std::string_view message, std::string_view trace) {
        // The level is tested first, so that lesser messages take no room in the set. `IsNew`
        // releases the lock before `Write` takes it, which matters because a `std::mutex` cannot
        // be locked twice by one thread.
        if (level < Log::Level::Error || !IsNew(message, trace)) return;
        Write(level == Log::Level::Error ? "Error" : "Exception", message, trace);
      });
    });
    const std::lock_guard lock(_lock);
    _identity = std::move(identity);
  }

  void SetSceneData(std::string_view key, std::string_view value) {
    const std::lock_guard lock(_lock);
    _sceneData[key] = value;
  }

  void Write(std::string_view name, std::string_view message, std::string_view trace) {
    const std::lock_guard lock(_lock);
    try {
      Append(Render(name, message, trace));
    } catch (const std::exception&) {
      // Logging this would only ask for another report.
      return;
    }
  }

 private:
  /// A hook that fails does so every frame, and would push every other report out.
  bool IsNew(std::string_view message, std::string_view trace) {
    const std::lock_guard lock(_lock);
    // Bounds the memory by forgetting everything at once; after that, a known error is reported
    // one more time.
    if (_reported.size() == kMostRememberedErrors) _reported.clear();
    // The trace is part of the key, so the same message from another place counts as new.
    return _reported.insert(TextHash()(fmt::format("{}\n{}", message, trace))).second;
  }

  // Reads the identity and scene data without locking, so the caller must hold `_lock`.
  std::string Render(std::string_view name, std::string_view message, std::string_view trace) const {
    std::string report = fmt::format("=== {} UTC\napp: {}\nchannel: {}\nversion: {}\nuser: {}\n",
                                     Clock::UtcNow().Format(), Settings::Text("crashReport.appId", "7e1d03b8f6"),
                                     _identity.channel, _identity.version, _identity.user);
    for (const auto& [key, value] : _sceneData) report += fmt::format("scene {}: {}\n", key, value);
    return report + fmt::format("name: {}\nmessage: {}\nstack:\n{}\n\n", name, message, trace);
  }

  static void Append(std::string_view report) {
    const std::string path = Path::Join(Roots::persistent, "CrashReports/Reports.log");
    // A missing file counts as 0 bytes. The size is checked before the write, so the file may pass
    // the limit by one report: 1,048,000 bytes plus 2,000 stay together, and the next report moves
    // them to the old log.
    if (Files::Size(path).value_or(0) >= kFullFileSize) {
      Files::Move(path, Path::Join(Roots::persistent, "CrashReports/Reports.old.log"));
    }
    FileWriter writer(path, FileWriter::Mode::Append);
    writer.Write(report);
    writer.Commit(FileWriter::Flush::Later);
  }

  std::once_flag _listening;
  Log::Subscription _subscription;

  // Guards the members below it, and keeps reports from different threads from mixing in the file.
  std::mutex _lock;
  CrashReporter::Identity _identity;
  OrderedMap<std::string, std::string> _sceneData;
  std::unordered_set<size_t> _reported;
};

}  // namespace

void CrashReporter::Start(Identity identity) { Singleton<ReportBook>().Start(std::move(identity)); }

void CrashReporter::SetSceneData(std::string_view key, std::string_view value) {
  Singleton<ReportBook>().SetSceneData(key, value);
}

void CrashReporter::ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) {
  Singleton<ReportBook>().Write(name, message, stackTrace);
}

}  // namespace motte
