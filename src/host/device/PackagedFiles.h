#pragma once

#include <atomic>
#include <memory>

#include "host/core/OrderedMap.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/core/Value.h"

namespace motte::inline host {

/// The desktop's access to the files under "assets" in the app package. Reads and copies run on a worker, in the order
/// they were asked for. A name that leads out of the folder counts as missing. Main thread only.
class PackagedFiles {
 public:
  enum class ReadState { Missing = -1, Reading = 0, Ready = 1 };

  static PackagedFiles& instance() { return Singleton<PackagedFiles>(); }

  /// The files below the packaged folder, relative to it.
  static std::vector<std::string> List(std::string_view folder);
  /// Of the whole app package, in bytes.
  static int64_t PackageSize();

  void StartRead(const std::string& name);
  ReadState StateOfRead(const std::string& name) const;
  /// Nothing until the read is ready.
  std::optional<Bytes> BytesOf(const std::string& name) const;
  void DropRead(const std::string& name) { _reads.erase(name); }
  void DropAllReads() { _reads.clear(); }

  /// The target appears whole or not at all. The bridge object is told the result.
  void StartCopy(const std::string& name, const std::string& target);
  /// From 0 to 1, of the file's latest copy.
  float ProgressOfCopy(const std::string& name) const;

 private:
  using Work = std::function<void(const std::stop_token& stop)>;

  struct Read {
    /// The bytes are the worker's until this is `Ready`.
    std::atomic<ReadState> state = ReadState::Reading;
    Bytes bytes;
  };

  void Queue(Work work);

  TextMap<std::shared_ptr<Read>> _reads;
  TextMap<std::shared_ptr<std::atomic<float>>> _copyProgress;
  SyncQueue<Work> _work;
  Thread _worker;
};

}  // namespace motte::inline host
