#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// Put on the game's sound object, it tells where the sound banks are.
class SoundSetup final : public Component {
 public:
  /// Where `motte pack` puts them.
  static constexpr std::string_view kDefaultBasePath = "CustomDatas/Audio/GeneratedSoundBanks";

  /// Among the loose files. It has a folder of banks for each platform.
  std::string basePath{kDefaultBasePath};
};

}  // namespace motte::inline host
