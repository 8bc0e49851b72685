#pragma once

#include "host/core/Asset.h"
#include "host/core/Ref.h"

namespace motte::inline host {
class Font;
}

namespace motte {

class UIAtlas;

/// What a label writes with: a typeface or, when `atlas` is set, one picture for each character.
class UIFont : public Asset {
 public:
  /// Without one, the default typeface.
  Ref<Font> typeface;

  Ref<UIAtlas> atlas;
  /// A character's sprite is named by this followed by the character: "damage_7".
  std::string spritePrefix;
  /// The font size at which the pictures have their own size.
  int defaultSize = 20;
};

}  // namespace motte
