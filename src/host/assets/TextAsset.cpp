#include "host/assets/TextAsset.h"

#include "host/core/Text.h"

namespace motte::inline host {

std::string TextAsset::text() const {
  const size_t start = _bytes.starts_with(Text::kByteOrderMark) ? Text::kByteOrderMark.size() : 0;
  return Text::FromBytes(std::string_view(_bytes).substr(start));
}

}  // namespace motte::inline host
