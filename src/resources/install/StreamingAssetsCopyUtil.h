#pragma once

#include <map>
#include <optional>
#include <unordered_set>

#include "host/core/Callback.h"
#include "host/core/OrderedMap.h"
#include "host/core/SyncQueue.h"

namespace motte::inline host {
class Hashtable;
}

namespace motte {

/// Reaches the files inside the app package through the Android side. Main thread only, unless a comment says
/// otherwise.
class StreamingAssetsCopyUtil {
 public:
  using CallBackDelegate = Callback<void(const Value& message)>;

  /// The results of the copies, for any thread. Each is a JSON object with the texts "fileName", "targetFileName",
  /// "errorMessage" and "errorStack"; the last two are empty after a success.
  static SyncQueue<std::string>& queue();

  /// Starts copying a packaged file to an absolute path. Its result arrives in `queue`.
  static void CopyFile(std::string_view fileName, std::string_view targetFileName);
  /// From 0 to 1; -1 without the Android bridge.
  static float GetCopyFileProgress(std::string_view fileName);
  static void WriteFileFromStreamingAssetCall(const Value& pSelf, std::string_view eventType, const Values& args);

  /// Whether the path holds the name of a packaged bundle or sound bank. False without the Android bridge.
  static bool FileIsInStreamingAssets(std::string_view filePath);
  /// Makes the next question list the package's files again, as for another package.
  static void ForgetPackageFiles() { _androidAssetsList.reset(); }

  // For platforms whose package is a plain folder. Any thread may call these.
  /// Copies "oriFile" to "targetFileName", and then gives "callBack" the result as a table.
  static void EditorAndIOSCopyFile(const Hashtable& obj);
  /// How far that has come with the table's "fileName": from 0 to 1, and -1 before it starts.
  static float GetEditorAndIOSCopyProgress(std::string_view fileName);
  /// As a "callBack", these put the result into `queue`.
  static void EditorCopyComplete(const Value& obj);
  static void IOSCopyComplete(const Value& obj) { EditorCopyComplete(obj); }

 private:
  using Names = std::unordered_set<std::string, TextHash, std::equal_to<>>;

  static void SetProgress(const std::string& fileName, float progress);

  static inline std::mutex _progressLock;
  static inline TextMap<float> _progressMap;
  /// Fetched once. The names are kept by their length, so that a search does not grow with their number.
  static inline std::optional<std::map<size_t, Names>> _androidAssetsList;
};

}  // namespace motte
