#include "platform/bridges/AndroidBright.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/device/Device.h"
#include "host/device/DeviceInfo.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"
#include "platform/PlatformManager.h"
#include "platform/bridges/BridgeMessages.h"

namespace motte {
namespace {

/// The system bar comes back whenever the player swipes, so it is hidden again and again.
constexpr int kFramesBetweenHidings = 16;
constexpr std::string_view kListedFolders[] = {"ABAsset", "CustomDatas/Audio/GeneratedSoundBanks/Android"};

/// Logs a failure of the call behind the caption, instead of passing it on.
template <class F>
void Attempt(std::string_view caption, F call) {
  try {
    call();
  } catch (const Error& failure) {
    Log::Error(fmt::format("{}{}", caption, MessageAndTrace(failure)));
  }
}

/// The class's array, or `fallback` without the class or an answer.
template <class T>
std::vector<T> ArrayOr(std::vector<T> fallback, const Ref<DeviceObject>& target, std::string_view method) {
  return CallOr(std::optional<std::vector<T>>(), target, method).value_or(std::move(fallback));
}

/// False when the SDK is missing, lacks the function or fails in it.
bool TryCallSdk(const Ref<DeviceObject>& sdk, std::string_view funName, std::string_view data) {
  if (!sdk) return false;
  try {
    sdk->Invoke(funName, data.empty() ? Values() : Values{data});
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

void AndroidBright::OnCreate() {
  instance = this;
  FindActivity();
  androidCall = Device::FindClass(Device::kAppClass);
  CallIfPresent(androidCall, "Init", currentActivity);
  CallIfPresent(androidCall, "hideBottomUIMenu");
  CallIfPresent(androidCall, "InitOpenUDID", currentActivity);
  SDKCall = Device::FindClass(Device::kSdkClass);
  HideSplash();
}

void AndroidBright::OnFrame() {
  if (++_framesSinceHiding < kFramesBetweenHidings) return;
  _framesSinceHiding = 0;
  CallIfPresent(androidCall, "hideBottomUIMenu");
}

void AndroidBright::HideSplash() const { CallIfPresent(androidCall, "HideSplash"); }

void AndroidBright::HideAndroidSplaneImage() const {
  Attempt("HideAndroidSplaneImage: ", [this] { HideSplash(); });
}

std::string AndroidBright::GetOpenUDID() const { return CallOr(std::string(), androidCall, "GetOpenUDID"); }

int AndroidBright::getVersionCode() const { return CallOr(-1, androidCall, "GetVersionCode"); }

std::vector<float> AndroidBright::getMemoryThreshold() const {
  return ArrayOr<float>({-1}, androidCall, "GetMemoryThreshold");
}

std::vector<int> AndroidBright::getPSSMemory() const { return ArrayOr<int>({-1, -1}, androidCall, "GetPssInfo"); }

std::string AndroidBright::GetPackageName() const {
  std::string name;
  Attempt("error getParentPackageName: ", [&] { name = CallOr(std::string(), androidCall, "getParentPackageName"); });
  return name.empty() ? DeviceInfo::appIdentifier() : name;
}

void AndroidBright::OpenHeadPic() const { CallIfPresent(androidCall, "OpenAlbum"); }

std::string AndroidBright::GetLanguageAndCountry() const {
  return CallOr(std::string(), androidCall, "GetLanguageAndCountry");
}

void AndroidBright::DoNotchScreen() const {
  if (!androidCall) return;
  Attempt("DoNotchScreen:",
          [this] { PlatformManager::windowsTopAnchorSize = androidCall->Call<int>("GetNotchHeight"); });
}

void AndroidBright::QuitGame() const {
  if (androidCall) {
    androidCall->Call("Exit");
  } else {
    Log::Info("QuitGame: the device has no application helper, so the engine quits");
    FrameLoop::Quit();
  }
}

void AndroidBright::CopyFileByStreamingAsset(std::string_view filePath, std::string_view targetFilePath,
                                             int obbVersion) const {
  CallIfPresent(androidCall, "WriteFileByFileStream", filePath, targetFilePath, obbVersion);
}

float AndroidBright::GetCopyFileProgress(std::string_view fileName) const {
  return CallOr(-1.0F, androidCall, "GetWriteFileProgess", fileName);
}

std::vector<std::string> AndroidBright::GetAllFileFromAssets(std::string_view /*empty*/) const {
  std::vector<std::string> files;
  for (const std::string_view folder : kListedFolders) {
    const std::string names = CallOr(std::string(), androidCall, "GetAllFileFromAssets", folder);
    for (const std::string& name : Text::Split(names, "|")) {
      if (!name.empty()) files.push_back(fmt::format("{}/{}", folder, name));
    }
  }
  return files;
}

void AndroidBright::CallSDKHandler(std::string_view funName, std::string_view data) {
  Log::Info(fmt::format("调用Dovrisdk的方法:funName:{},data:{}", funName, data));
  if (TryCallSdk(SDKCall, funName, data)) return;
  Log::Info(fmt::format("Dovri_Sdkcall 未初始化，请检查平台设置或者当前该平台不支持请求的方法名:{},请求的数据:{}",
                        funName, data));
  SDKEventError(funName, fmt::format("funName:{},data:{}", funName, data));
}

void AndroidBright::CustomCallFunction(std::string_view str) const { CallIfPresent(SDKCall, str); }

std::string AndroidBright::GetYarlAdId() const {
  std::string id(kUnknownAdId);
  Attempt("GetYarlAdId", [&] { id = CallOr(id, SDKCall, "GetGoogleAdvertisingId"); });
  return id;
}

std::string AndroidBright::GetHealthTips() const { return CallOr(std::string(), SDKCall, "GetHealthTips"); }

void AndroidBright::SetTextToClipboard(std::string_view content) const {
  if (content.empty()) return;
  const auto clipboard = CallOr(Ref<DeviceObject>(), currentActivity, "getSystemService", "clipboard");
  const Value clip = CallOr(Value(), Device::FindClass(Device::kClipClass), "newPlainText", nullptr, content);
  if (!clip.isNone()) CallIfPresent(clipboard, "setPrimaryClip", clip);
}

void AndroidBright::CaptureScreen() const {
  const std::string path = Path::Join(Roots::persistent, "AndroidScreenshot.png");
  Files::Remove(path);
  Screen::Capture(path);
}

void AndroidBright::SDKEvent(std::string_view param) { BridgeMessages::RaiseSdkEvent(this, "SDKEvent", param); }

void AndroidBright::CustomEvent(std::string_view param) { BridgeMessages::RaiseCustomEvent(this, param); }

void AndroidBright::SDKEventError(std::string_view param, std::string_view desText) {
  BridgeMessages::RaiseSdkError(this, param, desText);
}

}  // namespace motte
