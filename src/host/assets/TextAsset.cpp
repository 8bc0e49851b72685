/*
 * Converts the held bytes anew on each call and keeps no converted copy.
 */
#include "host/assets/TextAsset.h"

#include "host/core/Text.h"

namespace motte::inline host {

std::string TextAsset::text() const { return Text::FromBytes(Text::WithoutByteOrderMark(_bytes)); }

}  // namespace motte::inline host
