/*
 * Reads each build flag from the settings anew on every call and keeps no copy here.
 */
#include "lib/util/PredefineUtil.h"

#include "host/core/Error.h"
#include "host/core/Settings.h"

namespace motte {

ReleaseType PredefineUtil::RELEASE_TYPE() {
  const std::string name = Settings::Text("releaseType", "ANDROID");
  // The comparison is exact, so "android" in lower case throws. An unknown name is not replaced by
  // the default, which would hide a mistyped setting.
  if (name == "WIN") return ReleaseType::WIN;
  if (name == "ANDROID") return ReleaseType::ANDROID;
  if (name == "IPHONE") return ReleaseType::IPHONE;
  if (name == "NULL") return ReleaseType::NULL_;
  throw Error("The setting releaseType must be WIN, ANDROID, IPHONE or NULL, not " + name);
}

bool PredefineUtil::IS_RELEASE() { return Settings::Flag("isRelease", true); }

bool PredefineUtil::IS_RESOURCES() { return Settings::Flag("isResources", false); }

int PredefineUtil::RELEASE_ID() { return Settings::Integer("releaseId", 1); }

bool PredefineUtil::IS_SCRIPT_RESOURCE() { return Settings::Flag("isScriptResource", false); }

}  // namespace motte
