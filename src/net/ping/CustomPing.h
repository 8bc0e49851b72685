#pragma once

#include <memory>

#include "net/ping/PingVO.h"

namespace motte {

class EchoProbe;

/// A series of echo probes to one address, one at a time. Its records come from the `PingManager`.
class CustomPing {
 public:
  static constexpr std::string_view FENGE = "|";

  /// Starts the first probe.
  explicit CustomPing(std::string remoteIp);
  ~CustomPing();

  /// In milliseconds; -1 while there is no answer.
  int RoundTripTime() const;
  bool IsDone() const;
  /// See `EchoProbe::isAwaited`.
  bool isAwaited() const;
  /// Ticks of 100 ns since the current probe started.
  double TimeSinceCreation() const;
  /// How many probes followed the first.
  int pingTime() const { return _pingTime; }

  /// Records the probe's result, and gives true, when it has been answered or has timed out.
  bool UpdatePing();
  /// Goes on to the next probe.
  void ReCreate();
  /// Ends the series, and reports it through "UPLOAD_INFO" when a probe was answered. False when all were lost.
  bool Destroy();

 private:
  void StartProbe();

  std::string _ip;
  std::unique_ptr<EchoProbe> _probe;
  int64_t _startTicks = 0;
  int _pingTime = 0;
  PingList _results;
};

}  // namespace motte
