#pragma once

#include "host/device/DeviceObject.h"
#include "platform/bridges/DeviceHelperBridge.h"

namespace motte {

/// The bridge to the application's Android helper and to the publisher's SDK, and the receiver of their messages. A
/// call whose class the device lacks is skipped or gives an empty answer, unless its comment says otherwise.
class AndroidBright : public DeviceHelperBridge {
 public:
  /// The ad id when there is none to be had.
  static constexpr std::string_view kUnknownAdId = "unknow";

  /// Empty until `PlatformManager::InitPlatformInfo` has run.
  static inline Handle<AndroidBright> instance;

  void HideSplash() const;
  /// Like `HideSplash`, but a failure is only logged.
  void HideAndroidSplaneImage() const;
  /// The device id.
  std::string GetOpenUDID() const;
  /// -1 without the class.
  int getVersionCode() const;
  /// {-1} without an answer.
  std::vector<float> getMemoryThreshold() const;
  /// The heap's and the whole process's share of memory; {-1, -1} without an answer.
  std::vector<int> getPSSMemory() const;
  /// The application's identifier when the device names no other.
  std::string GetPackageName() const;
  /// The chosen picture comes back as the event "UPLOAD_HEAD_PIC".
  void OpenHeadPic() const;
  std::string GetLanguageAndCountry() const;
  /// Stores the notch's height as the UI's top inset. A failure is only logged.
  void DoNotchScreen() const;
  /// Without the class it ends the frame loop itself.
  void QuitGame() const;

  /// Starts copying a packaged file. The result comes back as the event "WRITE_FILE_FROM_STEAMINGASSEET".
  void CopyFileByStreamingAsset(std::string_view filePath, std::string_view targetFilePath, int obbVersion) const;
  /// From 0 to 1; -1 without the class.
  float GetCopyFileProgress(std::string_view fileName) const;
  /// The packaged bundles and sound banks, each with its folder.
  std::vector<std::string> GetAllFileFromAssets(std::string_view empty = {}) const;

  /// Calls the SDK's function of that name, with `data` unless it is empty. The SDK answers through `SDKEvent`; a call
  /// that cannot be made ends in `SDKEventError`.
  void CallSDKHandler(std::string_view funName, std::string_view data);
  void CustomCallFunction(std::string_view str) const;
  /// The advertising id, or `kUnknownAdId`.
  std::string GetYarlAdId() const;
  /// Lines separated by "|".
  std::string GetHealthTips() const;

  /// The empty text leaves the clipboard as it is.
  void SetTextToClipboard(std::string_view content) const;
  /// Saves the screen as "AndroidScreenshot.png" under the persistent root.
  void CaptureScreen() const;
  void AndroidSetTextFocus() const {}

  // The device's messages: a name and its data, joined by "_".
  void SDKEvent(std::string_view param);
  void CustomEvent(std::string_view param);
  void SDKEventError(std::string_view param, std::string_view desText);

  Ref<DeviceObject> androidCall;
  Ref<DeviceObject> SDKCall;
  /// For the scripts; the bridge does not use it.
  Ref<DeviceObject> view;

 private:
  void OnCreate() override;
  void OnFrame() override;

  int _framesSinceHiding = 0;
};

}  // namespace motte
