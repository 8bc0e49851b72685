/*
 * Builds the addresses of built-in storage in the form of each platform and maps them back to
 * paths on the disk. `InitStreamPath` has to run before `GetWWWStreamFilePath`, and so before
 * `IsExistFile`, because they read the stored web root. `DiskPathOf` works the roots out anew from
 * `Roots::package` and needs no such call.
 */
#include "resources/paths/StreamingFileUtil.h"

#include <fmt/format.h>

#include "host/assets/Package.h"
#include "host/core/Log.h"
#include "host/files/Roots.h"
#include "lib/util/PredefineUtil.h"
#include "resources/install/StreamingAssetsCopyUtil.h"

namespace motte {
namespace {

struct RootAddresses {
  std::string web, file;
};

// The two forms differ on Android alone: "!/assets" for the web loader and "!assets" for direct
// access.
RootAddresses AddressesOn(ReleaseType platform) {
  const std::string& data = Roots::package;
  switch (platform) {
    case ReleaseType::ANDROID:
      return {"jar:file://" + data + "!/assets", data + "!assets"};
    case ReleaseType::WIN:
      return {data + "/StreamingAssets", data + "/StreamingAssets"};
    case ReleaseType::IPHONE:
      return {data + "/Raw", data + "/Raw"};
    default:
      return {data + "/config", data + "/config"};
  }
}

}  // namespace

void StreamingFileUtil::InitStreamPath() {
  const ReleaseType platform = PredefineUtil::RELEASE_TYPE();
  const RootAddresses roots = AddressesOn(platform);
  STREAMING_WWW_ASSETS_PATH = roots.web;
  STREAMING_FILE_ASSETS_PATH = roots.file;
  if (platform == ReleaseType::ANDROID) Log::Info("Android.STREAMING_WWW_ASSETS_PATH = " + roots.web);
}

std::string StreamingFileUtil::GetWWWStreamFilePath(std::string_view filename) {
  return fmt::format("{}/{}", STREAMING_WWW_ASSETS_PATH, filename);
}

std::string StreamingFileUtil::GetStreamFileReadPath(std::string_view filename) {
  switch (PredefineUtil::RELEASE_TYPE()) {
    case ReleaseType::WIN:
      return "file:///" + GetWWWStreamFilePath(filename);
    case ReleaseType::IPHONE:
      return fmt::format("file://{}/{}", folder(), filename);
    default:
      return GetWWWStreamFilePath(filename);
  }
}

bool StreamingFileUtil::IsExistFile(std::string_view filename) {
  return StreamingAssetsCopyUtil::FileIsInStreamingAssets(GetWWWStreamFilePath(filename));
}

std::string StreamingFileUtil::folder() { return fmt::format("{}/{}", Roots::package, Package::kStorageFolder); }

std::string StreamingFileUtil::DiskPathOf(std::string_view address) {
  constexpr std::string_view kScheme = "file://";
  if (address.starts_with(kScheme)) address.remove_prefix(kScheme.size());
  while (address.starts_with("//")) address.remove_prefix(1);

  const RootAddresses roots = AddressesOn(PredefineUtil::RELEASE_TYPE());
  for (const std::string& root : {roots.web, roots.file}) {
    // The added "/" keeps a sibling such as "/opt/game/StreamingAssets2" from matching.
    if (address == root || address.starts_with(root + "/")) return folder().append(address.substr(root.size()));
  }
  return std::string(address);
}

}  // namespace motte
