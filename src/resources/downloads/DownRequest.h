#pragma once

#include <chrono>

#include "host/core/Callback.h"
#include "host/scene/Component.h"
#include "resources/downloads/RequestErorr.h"
#include "resources/versions/ResVO.h"

namespace motte {

/// Fetches one resource into memory, as a routine of the boot component. A transfer that stands still for 10 seconds
/// is started again, twice at most. The callbacks come in later frames. Main thread only.
class DownRequest : public Object {
 public:
  using CompleteFunction = Callback<void(DownRequest& request)>;
  using ErrorFunction = Callback<void(DownRequest& request, const RequestErorr& error)>;
  /// Called every frame; `value` goes from 0 to `size`, which is 1.
  using ProcessFunction = Callback<void(DownRequest& request, float value, int size)>;

  /// To be filled in, and started with `StartLoad`.
  DownRequest() = default;
  /// Starts at once.
  DownRequest(std::string url, Ref<ResVO> record, CompleteFunction completeFunc, ErrorFunction errorFunc,
              ProcessFunction processFunc);

  void StartLoad();
  /// Gives the transfer up, without a callback.
  void Destroy();

  /// The body, until it is taken.
  const Bytes& model() const { return _model; }
  Bytes TakeModel() { return std::exchange(_model, {}); }
  /// "seconds_bytes"; empty before the request has succeeded.
  std::string GetSpeedReport() const;
  /// The report server takes no speed reports.
  static void ReportToServer(const DownRequest& /*request*/, std::string_view /*valueReport*/) {}

  CompleteFunction completeFunction;
  ErrorFunction errorFunction;
  ProcessFunction processFunction;
  std::string requestURL;
  Ref<ResVO> resVO;
  /// How long the successful attempt took, in seconds.
  double useTime = 0;
  /// In bytes.
  int fileSize = 0;

 private:
  Routine WWWDown();
  /// A loose file's address carries the version, since its name does not.
  std::string address() const;
  void RestartStallClock(float progress);
  /// Notes the progress, and tells whether it has stood still for too long.
  bool HasStalled(float progress);
  void Finish(Bytes body);
  void Fail(const RequestErorr& error);

  // The stall clock of this attempt, in unscaled seconds.
  float _lastUpdateTime = 0;
  float _lastProgress = 0;
  /// `_lastUpdateTime` on the machine's own clock.
  std::chrono::steady_clock::time_point _silentSince;
  int _restartTimeCount = 0;
  Handle<Component> _runner;
  RoutineId _curRoutine = 0;
  Bytes _model;
  double _startTime = 0;
};

}  // namespace motte
