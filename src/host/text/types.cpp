/*
 * Registers the font style enum and the font class, with its default font, text width and line
 * height, under `Host.` names.
 */
#include "host/core/Describe.h"
#include "host/text/Font.h"

namespace motte::inline host {

void DescribeHostText(Types& types) {
  types.Enum<FontStyle>("Host.FontStyle", {{"Normal", FontStyle::Normal},
                                           {"Bold", FontStyle::Bold},
                                           {"Italic", FontStyle::Italic},
                                           {"BoldItalic", FontStyle::BoldItalic}});

  // The line height is picked out of the metrics, which are not registered here themselves.
  types.Class<Font, Asset>("Host.Font")
      .StaticProperty("default", &Font::Default)
      .Method("Width", &Font::Width)
      .Defaults(FontStyle::Normal)
      .Method("LineHeight", [](Font& self, int size) { return self.Metrics(size).lineHeight; });
}

}  // namespace motte::inline host
