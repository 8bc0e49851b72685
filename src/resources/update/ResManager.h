#pragma once

#include "host/core/Callback.h"
#include "host/scene/Routine.h"
#include "resources/versions/ResVO.h"

namespace motte {

class AsynErrorVO;
class AsynProgressVO;
class DownQueuest;
class DownRequest;
class ResCompleteVO;
struct RequestErorr;

/// The scripts' way to the hot update: a quick check, a full check, and the run that installs what the full check
/// found. `resIP` is the server's base address; without one, or without bundles, there is never anything to update.
/// See docs/update-protocol.md. Main thread only.
class ResManager : public Object {
 public:
  /// `size` is that of the download, in bytes.
  using CheckAction = Callback<void(bool isNeeded, int64_t size)>;
  using CheckErrorAction = Callback<void(const std::string& failure)>;
  using ProcessBack = Callback<void(const Ref<AsynProgressVO>& progress)>;
  using ErrorBack = Callback<void(const Ref<AsynErrorVO>& error)>;

  static ResManager& instance() { return Singleton<ResManager>(); }

  /// Gives up a running update, and forgets its callbacks and what there was to download.
  void Init();

  /// Asks whether the server has a newer version, and stores nothing. The size is always 0.
  void CheckServerVersion(std::string resIP, CheckAction completeAction, CheckErrorAction errorAction);
  /// Works out what to download and to delete. A failure raises "GAME_UPDATE_ERROR" in place of the answer.
  void HasServerResfresh(std::string resIP, CheckAction action);
  /// Brings the install to the version of the last full check, giving up a run that is under way. After downloads,
  /// `completeBack` comes two seconds of game time late. A failure also opens an alert, which restarts the game.
  void StartVersionResfresh(std::string resIP, Action completeBack, ProcessBack processBack, ErrorBack errorBack);

  /// The server's base address, ending in "/". On-demand downloads use it too.
  std::string resIPAddress;

 private:
  Routine CheckWWWVersionTime();
  void OnServerVersionTime(const std::string& resIP, const CheckAction& action, const std::string& time);

  void OnFileComplete(const Ref<ResCompleteVO>& complete, const Ref<DownRequest>& request);
  void OnFileProgress(DownRequest& request, float value, int size) const;
  void OnFileError(DownRequest& request, const RequestErorr& error) const;
  /// False, with the failure reported, when the install could not be marked with the server's version.
  bool EndUpdate();
  void ReportFailure(std::string_view url, std::string_view reason) const;

  Action _completeBack;
  ProcessBack _processBack;
  ErrorBack _errorBack;
  /// What the last full check found to download.
  std::vector<Ref<ResVO>> _list;
  int _curUpdateResNum = 0;
  int _totalUpdateResNum = 0;
  /// That of the last run.
  Ref<DownQueuest> _downQueuest;

  CheckAction _checkCompleteAction;
  CheckErrorAction _errorAction;
  std::string _checkUrl;
};

}  // namespace motte
