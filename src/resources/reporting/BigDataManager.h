#pragma once

#include "host/core/Hashtable.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "resources/reporting/BigDataType.h"

namespace motte {

/// Sends analytics beacons to the report server, one at a time, from a thread of its own. The caller never learns the
/// outcome. Main thread only.
///
/// The server is the setting "report.host": a host name, reached over HTTPS, or a whole origin such as
/// "http://127.0.0.1:8080". Without it, beacons are dropped and nothing leaves the machine.
class BigDataManager : public Object {
 public:
  enum class ThreadState { Running, Stopped };

  static BigDataManager& instance() { return Singleton<BigDataManager>(); }
  static inline std::string GAME_ID = "Harbek9";

  BigDataManager();

  /// Queues the table as it is now. Its "type" is a `BigDataType` code; the other entries are the beacon's content.
  void Send(const Hashtable& map);
  /// Reports a step of the start-up.
  void SendSetupRegisterData(int progress, std::string_view name);
  /// The server takes no speed reports.
  void SendDownSpeedReport(std::string_view /*report*/) {}

  /// Ends the sender for the rest of the process. Beacons still queued are lost.
  void StopThread();
  /// Leaves the sender running: it stays the only one, and `StopThread` still ends it.
  void AbortThread() {}
  static ThreadState CheckThreadState(const Thread& thread);

  /// The rule that every HTTPS request of the host follows: a certificate passes only without any validation error.
  static bool BigDataManagerCheckValidationResult(const Value& sender, const Value& certificate, const Value& chain,
                                                  int errors);

  /// Posts one beacon with its repeats and waits for that. A failure throws `Error`.
  void CreatePostHttpResponse(const std::string& url, const Hashtable& parameters);

 private:
  struct Beacon {
    std::string code;
    /// JSON.
    std::string info;
    int repeatsLeft;
  };

  /// Nothing for a table whose "count" is no 32-bit integer.
  static std::optional<Beacon> ToBeacon(const Hashtable& map);
  /// False when there is no device id to report under.
  bool RefreshHeadInfo();
  void ThreadHandler(const std::stop_token& stop);
  void Post(const std::string& url, const Beacon& beacon, const std::stop_token& stop);

  const std::string _url;
  std::string _deviceId;
  std::string _appVersionCode;
  std::string _gameVersionCode;
  std::string _packageName;
  std::string _adId;
  bool _isEnd = false;

  /// Guards `_headInfo`, which the main thread writes and the sender reads.
  std::mutex _headLock;
  std::string _headInfo;
  SyncQueue<Beacon> _sendQueue;
  Thread _thread;
};

}  // namespace motte
