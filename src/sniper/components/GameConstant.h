#pragma once

#include <string>
#include <string_view>

namespace motte {

/// The sniper mode's fixed values. Only the sound player's template is used by the code; the rest is for the scripts.
class GameConstant {
 public:
  static constexpr int VERSION_CODE = 1;
  static constexpr std::string_view BUILD_DATE = "20210830";
  static constexpr std::string_view CUR_VERSION_NAME = "0.0.1";
  static constexpr std::string_view CUR_RES_VERSION_NAME = "0.0.3";
  static constexpr std::string_view DEV_RES_VERSION_NAME = "0.0.0";
  /// The size that the mode's pictures are drawn for; the scene's scaler matches its own reference instead.
  static constexpr int DESIGN_WIDTH = 750;
  static constexpr int DESIGN_HEIGHT = 1334;
  /// What a positional sound plays through: copied for each owner, so it must be preloaded under this path.
  static constexpr std::string_view SOUND_PLAYER = "Scenes/Sniper/SoundPlayer.prefab";

  // Configuration, from the settings of these names.
  /// "sniperRemoteLoadPath": where the mode's resources are served, "/mesk/assets/res" on the resource server.
  static std::string REMOTELOADPATH();
  /// "sniperRuntimeLoadPath": "/mesk/assets/runtime" on the same server.
  static std::string RUNTIMELOADPATH();
  /// "sniperZipPassword": of the mode's packages, 10 characters.
  static std::string ZIPPWD();
  /// "sniperEncryptKey": 16 letters.
  static std::string ENCRYPTKEY();

  static std::string_view CURVERSION() { return CUR_RES_VERSION_NAME; }
};

}  // namespace motte
