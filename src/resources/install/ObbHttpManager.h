#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "host/core/OrderedMap.h"
#include "host/core/Thread.h"
#include "host/core/Value.h"
#include "host/scene/Routine.h"

namespace motte::inline host {
class Component;
class SceneObject;
class WebRequest;
}  // namespace motte::inline host

namespace motte {

/// Downloads the application's expansion file when the package is incomplete, with resume, retries and a digest check.
/// No package is at present, so the start never hands over to it. The configuration server is the setting
/// "obb.configAddress". Main thread only, but for the atomic fields and `errorString`.
class ObbHttpManager {
 public:
  /// The size of one read, in bytes.
  static constexpr size_t bytebuff = 10240;
  static constexpr std::chrono::milliseconds ReadWriteTimeOut{2000}, TimeOutWait{5000};
  static constexpr int MaxTryTime = 120;

  static ObbHttpManager& instance() { return Singleton<ObbHttpManager>(); }

  /// Shows the window "UI Root/ObbContent", if the scene has it, and tells whether the download takes the start over.
  /// `mono` runs the routines.
  bool NeedLoadObb(Handle<Component> mono);
  void CloseObbDown();
  /// True when a download was started. It ends with `loadSuccess` or `loadFail`.
  bool DoObb();
  /// Ends the download. What has arrived is kept for the next.
  void StopObb();

  /// The rule that every HTTPS request of the host follows: a certificate passes only without any validation error.
  static bool CheckValidationResult(const Value& /*sender*/, const Value& /*certificate*/, const Value& /*chain*/,
                                    int errors) {
    return errors == 0;
  }

  /// What the player is told after `loadFail`.
  std::string errorString() const;

  /// From 0 to 1.
  std::atomic<float> progress = 0;
  /// Of the current attempt, in kilobytes a second.
  std::atomic<int> speed = 0;
  /// In bytes; 0 until it is known.
  std::atomic<int64_t> size = 0;
  /// Set when the download has ended or is to end.
  std::atomic<bool> exitGame = false;
  std::atomic<bool> loadSuccess = false, loadFail = false;

  // They do not change while the worker runs.
  std::string obbTempPath, obbRealPath, obbName, fileMd5, obbCdn;

  Handle<Component> gameStart;
  /// The download window: the UI root's child "ObbContent".
  Handle<SceneObject> obbWinObject;

 private:
  Routine GetConfig(std::string url);
  Routine GetObbConfig(std::string url);
  /// A member of the answer's JSON object. None, after failing the download, when the request failed.
  std::optional<Value> ReadConfig(const WebRequest& request, std::string_view member);
  void StartDown(std::string url, std::string path);

  // On the worker.
  void DowLoadFile(const std::string& url, const std::string& savepath, const std::stop_token& stop);
  /// False when the download is over.
  bool LearnSize(const std::string& url, const std::stop_token& stop);
  /// 0, and the reason, when the server does not tell.
  static int64_t GetFileContentLength(const std::string& url, std::string& errorString, const std::stop_token& stop);
  /// One attempt at the bytes that the file lacks. False when they did not all come.
  bool FetchRest(const std::string& url, const std::string& savepath, const std::stop_token& stop);
  void LoadComplete();

  void LoadError(std::string message);

  /// The failed attempts, by address.
  static inline TextMap<int> _tryNumDic;

  mutable std::mutex _errorLock;
  std::string _errorString;
  /// The failed size queries in a row.
  int _getFileTime = 0;
  Thread _worker;
};

}  // namespace motte
