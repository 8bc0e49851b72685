#pragma once

namespace motte {

enum class ReleaseType { WIN = 0, ANDROID = 1, IPHONE = 2, NULL_ = 3 };

/// The build flags. Each comes from the setting named beside it. Any thread may read them.
class PredefineUtil {
 public:
  /// The target platform. "releaseType": WIN, ANDROID (the default), IPHONE or NULL.
  static ReleaseType RELEASE_TYPE();
  /// "isRelease", true by default.
  static bool IS_RELEASE();
  /// Whether content is loaded from the built-in resources instead of bundles. "isResources", false by default.
  static bool IS_RESOURCES();
  /// The release variant. "releaseId", 1 by default.
  static int RELEASE_ID();
  /// Whether scripts are read as loose files instead of from bundles. "isScriptResource", false by default.
  static bool IS_SCRIPT_RESOURCE();

  /// Has no effect: the flags are fixed at start.
  static void SetLoadAB() {}
};

}  // namespace motte
