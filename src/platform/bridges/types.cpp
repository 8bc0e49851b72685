/*
 * Registers the bridge classes under text names, together with the methods and fields that can be
 * reached by those names. DeviceHelperBridge comes first, and the two Android classes name it as
 * their parent, so its members are listed once. A Defaults call belongs to the Method just before
 * it and fills that method's trailing parameters.
 */
#include "host/core/Describe.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/bridges/AndroidFrameWorkManager.h"
#include "platform/bridges/IosBright.h"

namespace motte {

// The names are plain text, independent of the C++ identifiers. Renaming a member in C++ leaves
// callers by name unharmed, but changing a string here cuts them off.
void DescribePlatformBridges(Types& types) {
  // Vibrate is registered twice under one name. Overload picks each member by its parameter types,
  // since the bare member pointer would be ambiguous. The defaults repeat those in the header,
  // 1000 for `milliseconds` and 1 for `repeat`: a member pointer carries no default arguments, so
  // a change there must be made here too.
  types.Class<DeviceHelperBridge, Component>("DeviceHelperBridge")
      .Unlisted()
      .Method("Vibrate", Overload<int64_t>(&DeviceHelperBridge::Vibrate))
      .Defaults(int64_t{1000})
      .Method("Vibrate", Overload<const std::vector<int64_t>&, int>(&DeviceHelperBridge::Vibrate))
      .Defaults(1)
      .Method("getSDAvailableSize", &DeviceHelperBridge::getSDAvailableSize)
      .Method("getLanguage", &DeviceHelperBridge::getLanguage)
      .Method("getPkgSize", &DeviceHelperBridge::getPkgSize)
      .Method("getPkgSizeBack", &DeviceHelperBridge::getPkgSizeBack)
      .Field("playerClass", &DeviceHelperBridge::playerClass)
      .Field("currentActivity", &DeviceHelperBridge::currentActivity)
      .Field("customframe", &DeviceHelperBridge::customframe)
      .Field("pkgDelegate", &DeviceHelperBridge::pkgDelegate);

  // Lists no members of its own; the link to DeviceHelperBridge is what the entry adds.
  types.Class<AndroidFrameWorkManager, DeviceHelperBridge>("AndroidFrameWorkManager").Unlisted();

  // Lists only what AndroidBright adds to the device helper. GetAllFileFromAssets and
  // CallSDKHandler have a default for their last parameter, so a caller by name may leave it out.
  types.Class<AndroidBright, DeviceHelperBridge>("AndroidBright")
      .StaticField("instance", &AndroidBright::instance)
      .Method("HideSplash", &AndroidBright::HideSplash)
      .Method("HideAndroidSplaneImage", &AndroidBright::HideAndroidSplaneImage)
      .Method("GetOpenUDID", &AndroidBright::GetOpenUDID)
      .Method("getVersionCode", &AndroidBright::getVersionCode)
      .Method("getMemoryThreshold", &AndroidBright::getMemoryThreshold)
      .Method("getPSSMemory", &AndroidBright::getPSSMemory)
      .Method("GetPackageName", &AndroidBright::GetPackageName)
      .Method("OpenHeadPic", &AndroidBright::OpenHeadPic)
      .Method("GetLanguageAndCountry", &AndroidBright::GetLanguageAndCountry)
      .Method("DoNotchScreen", &AndroidBright::DoNotchScreen)
      .Method("QuitGame", &AndroidBright::QuitGame)
      .Method("CopyFileByStreamingAsset", &AndroidBright::CopyFileByStreamingAsset)
      .Method("GetCopyFileProgress", &AndroidBright::GetCopyFileProgress)
      .Method("GetAllFileFromAssets", &AndroidBright::GetAllFileFromAssets)
      .Defaults("")
      .Method("CallSDKHandler", &AndroidBright::CallSDKHandler)
      .Defaults("")
      .Method("CustomCallFunction", &AndroidBright::CustomCallFunction)
      .Method("GetYarlAdId", &AndroidBright::GetYarlAdId)
      .Method("GetHealthTips", &AndroidBright::GetHealthTips)
      .Method("SetTextToClipboard", &AndroidBright::SetTextToClipboard)
      .Method("CaptureScreen", &AndroidBright::CaptureScreen)
      .Method("AndroidSetTextFocus", &AndroidBright::AndroidSetTextFocus)
      .Method("SDKEvent", &AndroidBright::SDKEvent)
      .Method("CustomEvent", &AndroidBright::CustomEvent)
      .Method("SDKEventError", &AndroidBright::SDKEventError)
      .Field("androidCall", &AndroidBright::androidCall)
      .Field("SDKCall", &AndroidBright::SDKCall)
      .Field("view", &AndroidBright::view);

  // The parent is Component, not DeviceHelperBridge, so Vibrate and the package size calls are not
  // offered here. Some names differ from AndroidBright's, GetAdId from GetYarlAdId and
  // yarlEventError from SDKEventError, so code that calls by name must tell the two bridges apart.
  // The default for CallSDKHandler exists only in this entry; C++ callers have to pass `data`.
  types.Class<IosBright, Component>("IosBright")
      .StaticField("instance", &IosBright::instance)
      .Method("CallSDKHandler", &IosBright::CallSDKHandler)
      .Defaults("")
      .Method("OpenAlbum", &IosBright::OpenAlbum)
      .Method("SetTextToClipboard", &IosBright::SetTextToClipboard)
      .Method("GetLanguageAndCountry", &IosBright::GetLanguageAndCountry)
      .Method("GetAdId", &IosBright::GetAdId)
      .Method("DoNotchScreen", &IosBright::DoNotchScreen)
      .Method("SDKEvent", &IosBright::SDKEvent)
      .Method("CustomEvent", &IosBright::CustomEvent)
      .Method("yarlEventError", &IosBright::yarlEventError);
}

}  // namespace motte
