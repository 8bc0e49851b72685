#pragma once

#include "host/core/Value.h"

namespace motte::inline host {

/// A file of a bundle or of the built-in resources, before it is decoded.
struct AssetFile {
  /// What the name of a file of import settings adds to that of the file it belongs to.
  static constexpr std::string_view kSettingsSuffix = ".import";

  /// What its bundle is asked for.
  std::string name;
  /// What other files refer to it by: "UI/Common_A/button.png". The extension tells its kind.
  std::string path;
  Bytes bytes;
  /// Its import settings, as JSON; empty when it has none.
  std::string settings;
};

}  // namespace motte::inline host
