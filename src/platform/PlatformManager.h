#pragma once

#include <optional>

#include "host/core/Callback.h"
#include "host/core/Hashtable.h"
#include "lib/control/Hook.h"

namespace motte::inline host {
class SceneObject;
class Types;
}  // namespace motte::inline host

namespace motte {

/// What device and build the game runs on, and the way to reach the device. Main thread only. Before
/// `InitPlatformInfo` and `Init` have made the bridges, it answers as a device without any classes would.
class PlatformManager : public Object {
 public:
  /// Gets a package's size in bytes.
  using GetPkgSizeDelegate = Callback<void(int64_t size)>;

  static PlatformManager& instance() { return Singleton<PlatformManager>(); }

  // All three may run again after a soft restart.
  /// Makes the objects "PingManager" and "AndroidBright" where they are missing.
  void InitPlatformInfo();
  /// Remembers the UI root's fitting and the device's screen size, and makes the device helper.
  void Init();
  /// Stores the notch's height as the UI's top inset.
  void InitNotchScreen();

  // The fixed facts of this build.
  std::string GetPlatformId() const { return "zovazuvi"; }
  std::string GetPlatformAliasId() const { return {}; }
  std::string GetExtraSymbol() const { return {}; }
  std::string GetPlatformIdForDll() const { return {}; }
  /// 0 is Android, 1 iOS, 2 any other platform.
  int loginType() const { return 0; }
  std::string loginTypeName() const { return "ANDROID"; }
  bool GetIsAB() const { return true; }
  bool GetIsIphoneX() const { return false; }
  bool IsLowIphone() const { return false; }
  bool IsSupportIphone() const { return true; }
  bool RiddleOpen() const { return true; }
  // These two do nothing in this build.
  void GotoCustom(const Value& /*uid*/, const Value& /*accout*/, const Value& /*role*/, const Value& /*game*/,
                  const Value& /*sid*/, const Value& /*vip_level*/, const Value& /*level*/, const Value& /*extra*/) {}
  void SetScreenResolution(int /*width*/, int /*height*/) {}

  /// {"version": text, "versionCode": number}; the code is -1 when the device does not tell it.
  Ref<Hashtable> GetAndroidVersionCode() const;
  Ref<Hashtable> GetVersionCode() const { return GetAndroidVersionCode(); }
  Ref<Hashtable> GetIosVersionCode() const;
  /// The version and its code: "1.2.0.45".
  const std::string& GetAppPackageVersion();
  const std::string& GetAppPackageName();
  /// The device id; empty while the device gives none.
  const std::string& getHardWareUniqueCode();
  /// The advertising id, or "unknow".
  std::string GetAdId() const;

  void Vibrate() const;
  /// In bytes.
  int64_t getSDAvailableSize() const;
  std::string getLanguage() const;
  /// The answer comes in a later frame. A new request replaces one that is pending.
  void GetPkgSize(GetPkgSizeDelegate pkgDelegate) const;
  void GetPkgSize(GetPkgSizeDelegate pkgDelegate, std::string_view pack) const;
  void SetTextToClipboard(std::string_view content) const;
  std::string GetLanguageAndCountry() const;
  void CustomCallFunction(std::string_view funStr) const;

  /// Starts reading a packaged file into memory.
  void StartReadAssetFile(std::string_view fileName) const;
  /// -1 when the file is missing, 1 when its bytes are ready; anything else while it is being read.
  int CheckAssetHasLoad(std::string_view fileName) const;
  /// Hands the bytes over once; nothing when the device holds none.
  std::optional<Bytes> GetAssetByte(std::string_view fileName) const;
  void ClearOneAssetByte(std::string_view fileName) const;
  void ClearAllAssetByte() const;

  /// The cap on the longer side of the render resolution, in pixels.
  int curMaxScreenSize() const { return _curMaxScreenSize; }
  /// Lowers the resolution to a cap that differs from the stored one. It never raises it; 0 or less is no cap.
  void SetCurMaxScreenSize(int size);
  /// Turns the screen to landscape or back to portrait, and swaps the UI root's fitting with it.
  void RotateScreen(bool isReversal);
  // The size in pixels that the first `Init` saw, whatever the resolution is now; 0 before it.
  int screenWidth() const { return _screenWidth; }
  int screenHeight() const { return _screenHeight; }

  /// True while the screen is turned to landscape.
  bool isReversalScreen = false;
  /// The height of the screen's notch, in pixels: the UI's top inset.
  static inline int windowsTopAnchorSize = 0;

  /// Gives the object "PingManager" the network's ping probe; the network connects it.
  static inline Hook<void(SceneObject& object)> addPingManager;
  // The UI connects these at start-up, so that its root turns with the screen.
  /// Remembers the UI root's fitting as the one for portrait.
  static inline Hook<void()> rememberUiFitting;
  /// Swaps a fitting of one side to the other side for landscape, or back for portrait.
  static inline Hook<void(bool isReversal)> turnUiFitting;

 private:
  friend void DescribePlatform(Types& types);

  std::string _appPackageVersion;
  std::string _appPackageName;
  std::string _hardWareUniqueCode;
  int _curMaxScreenSize = 1400;
  int _screenWidth = 0;
  int _screenHeight = 0;
};

}  // namespace motte
