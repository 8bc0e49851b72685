#include "platform/PlatformManager.h"

#include <fmt/format.h>

#include "host/device/Device.h"
#include "host/device/DeviceInfo.h"
#include "host/render/Screen.h"
#include "host/scene/SceneObject.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/bridges/AndroidFrameWorkManager.h"

namespace motte {
namespace {

/// A new object that outlives scene loads; none when one of that name is there already.
Handle<SceneObject> MakeLastingObject(std::string_view name) {
  if (SceneObject::Find(name)) return nullptr;
  const Handle<SceneObject> object = SceneObject::Create(std::string(name));
  object->KeepAcrossLoads();
  return object;
}

Ref<DeviceObject> AppClass() { return AndroidBright::instance ? AndroidBright::instance->androidCall : nullptr; }

int VersionCode() { return AndroidBright::instance ? AndroidBright::instance->getVersionCode() : -1; }

Ref<Hashtable> VersionTable(int versionCode) {
  return Hashtable::Of({{"version", DeviceInfo::appVersion()}, {"versionCode", versionCode}});
}

}  // namespace

void PlatformManager::InitPlatformInfo() {
  if (const Handle<SceneObject> object = MakeLastingObject("PingManager")) addPingManager(*object);
  if (const Handle<SceneObject> object = MakeLastingObject(Device::kBridgeObject))
    object->AddComponent<AndroidBright>();
}

void PlatformManager::Init() {
  rememberUiFitting();
  if (_screenWidth == 0) {
    _screenWidth = Screen::width();
    _screenHeight = Screen::height();
  }
  AndroidFrameWorkManager::Init();
}

void PlatformManager::InitNotchScreen() {
  if (AndroidBright::instance) AndroidBright::instance->DoNotchScreen();
}

Ref<Hashtable> PlatformManager::GetAndroidVersionCode() const { return VersionTable(VersionCode()); }

Ref<Hashtable> PlatformManager::GetIosVersionCode() const { return VersionTable(1); }

const std::string& PlatformManager::GetAppPackageVersion() {
  if (_appPackageVersion.empty()) _appPackageVersion = fmt::format("{}.{}", DeviceInfo::appVersion(), VersionCode());
  return _appPackageVersion;
}

const std::string& PlatformManager::GetAppPackageName() {
  if (_appPackageName.empty()) _appPackageName = DeviceInfo::appIdentifier();
  return _appPackageName;
}

const std::string& PlatformManager::getHardWareUniqueCode() {
  if (_hardWareUniqueCode.empty() && AndroidBright::instance) {
    _hardWareUniqueCode = AndroidBright::instance->GetOpenUDID();
  }
  return _hardWareUniqueCode;
}

std::string PlatformManager::GetAdId() const {
  return AndroidBright::instance ? AndroidBright::instance->GetYarlAdId() : std::string(AndroidBright::kUnknownAdId);
}

void PlatformManager::Vibrate() const {
  constexpr int64_t kMilliseconds = 600;
  if (AndroidFrameWorkManager::instance) AndroidFrameWorkManager::instance->Vibrate(kMilliseconds);
}

int64_t PlatformManager::getSDAvailableSize() const {
  return AndroidFrameWorkManager::instance ? AndroidFrameWorkManager::instance->getSDAvailableSize() : 0;
}

std::string PlatformManager::getLanguage() const {
  return AndroidFrameWorkManager::instance ? AndroidFrameWorkManager::instance->getLanguage() : "";
}

void PlatformManager::GetPkgSize(GetPkgSizeDelegate pkgDelegate) const {
  GetPkgSize(std::move(pkgDelegate), Device::kDefaultPackage);
}

void PlatformManager::GetPkgSize(GetPkgSizeDelegate pkgDelegate, std::string_view pack) const {
  if (AndroidFrameWorkManager::instance) AndroidFrameWorkManager::instance->getPkgSize(std::move(pkgDelegate), pack);
}

void PlatformManager::SetTextToClipboard(std::string_view content) const {
  if (AndroidBright::instance) AndroidBright::instance->SetTextToClipboard(content);
}

std::string PlatformManager::GetLanguageAndCountry() const {
  return AndroidBright::instance ? AndroidBright::instance->GetLanguageAndCountry() : "";
}

void PlatformManager::CustomCallFunction(std::string_view funStr) const {
  if (AndroidBright::instance) AndroidBright::instance->CustomCallFunction(funStr);
}

void PlatformManager::StartReadAssetFile(std::string_view fileName) const {
  CallIfPresent(AppClass(), "StartReadAssetFile", fileName);
}

int PlatformManager::CheckAssetHasLoad(std::string_view fileName) const {
  return CallOr(-1, AppClass(), "CheckAssetHasLoad", fileName);
}

std::optional<Bytes> PlatformManager::GetAssetByte(std::string_view fileName) const {
  auto bytes = CallOr(std::optional<Bytes>(), AppClass(), "GetAssetByte", fileName);
  ClearOneAssetByte(fileName);
  return bytes;
}

void PlatformManager::ClearOneAssetByte(std::string_view fileName) const {
  CallIfPresent(AppClass(), "ClearOneAssetByte", fileName);
}

void PlatformManager::ClearAllAssetByte() const { CallIfPresent(AppClass(), "ClearAllAssetByte"); }

void PlatformManager::SetCurMaxScreenSize(int size) {
  if (size == _curMaxScreenSize) return;
  _curMaxScreenSize = size;

  const int width = Screen::width();
  const int height = Screen::height();
  const int longer = std::max(width, height);
  if (size <= 0 || size >= longer) return;
  const float scale = static_cast<float>(size) / static_cast<float>(longer);
  const int shorter = std::max(1, static_cast<int>(scale * static_cast<float>(std::min(width, height))));
  if (width < height) {
    Screen::SetResolution(shorter, size);
  } else {
    Screen::SetResolution(size, shorter);
  }
}

void PlatformManager::RotateScreen(bool isReversal) {
  isReversalScreen = isReversal;

  turnUiFitting(isReversal);

  Screen::AllowRotation(ScreenOrientation::LandscapeLeft, isReversal);
  Screen::AllowRotation(ScreenOrientation::LandscapeRight, isReversal);
  Screen::AllowRotation(ScreenOrientation::Portrait, !isReversal);
  Screen::AllowRotation(ScreenOrientation::PortraitUpsideDown, false);
  Screen::SetOrientation(isReversal ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

}  // namespace motte
