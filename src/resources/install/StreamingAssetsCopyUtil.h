#pragma once

#include <optional>
#include <string>
#include <vector>

namespace motte {

/// Reaches the files inside the app package through the Android side. Main thread only.
class StreamingAssetsCopyUtil {
 public:
  /// Whether the path holds the name of a packaged bundle or sound bank. False without the Android bridge.
  static bool FileIsInStreamingAssets(std::string_view filePath);

 private:
  /// Fetched once.
  static inline std::optional<std::vector<std::string>> _androidAssetsList;
};

}  // namespace motte
