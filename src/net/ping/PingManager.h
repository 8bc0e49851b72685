#pragma once

#include "host/scene/Component.h"
#include "net/ping/CustomPing.h"

namespace motte {

/// Measures the echo time to the game server in series of 91 probes, for as long as the game runs.
class PingManager : public Component {
 public:
  /// The latest one created.
  static Handle<PingManager> instance() { return _instance; }

  /// Starts probing the name's first IPv4 address; once there is one, it stays. Blocks while the name is resolved, and
  /// throws `Error` when that fails.
  void StartGetIp(const std::string& serverIp);
  /// The address to go over to after a series without any answer.
  void InitExtraIP(std::string extraIp) { _extraIp = std::move(extraIp); }

  /// A spare record, or a new one.
  Ref<PingVO> GetPingVO();
  /// Moves the records, reset, to `cacheList`.
  void DestroyPingList(const Ref<PingList>& list);

  /// Every address of the server's name, joined by "|".
  std::string ipAllString() const;

  /// After this many ticks of 100 ns an unanswered probe is lost.
  static inline double TIMEOUT = 50'000'000;
  /// The ticks of 100 ns between two steps of a series.
  double updateTime = 30'000'000;
  /// The times of the last finished series, joined by "|".
  std::string allPing;
  Ref<PingList> cacheList = New<PingList>();

 private:
  void OnCreate() override { _instance = this; }
  void OnFrame() override;
  void OnDestroy() override { _series.reset(); }

  void AdvanceSeries();

  static inline Handle<PingManager> _instance;

  std::string _ip;
  std::string _extraIp;
  std::vector<std::string> _allIps;
  std::unique_ptr<CustomPing> _series;
  int64_t _lastStepTicks = 0;
};

}  // namespace motte
