/*
 * Puts a text into the bytes of the chosen encoding before the host's Base64 encodes them, and
 * turns decoded bytes back into a text.
 */
#include "lib/convert/Base64.h"

#include <algorithm>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "lib/util/BinaryInput.h"
#include "lib/util/BinaryOutput.h"
#include "lib/util/StringUtil.h"

namespace motte::inline host::Base64 {
namespace {

std::string BytesOf(std::string_view text, Encoding encoding) {
  if (encoding == Encoding::Utf8) return std::string(text);
  // Where no bytes can be had for the text, the empty text is encoded instead.
  if (encoding == Encoding::Ascii) return StringUtil::GetStringForBytes(text).value_or("");
  BinaryOutput out;
  for (const char16_t unit : Text::ToUtf16(text)) out.Write(unit);
  return std::move(out.bytes);
}

std::string TextOf(std::string bytes, Encoding encoding) {
  if (encoding == Encoding::Utf8) return Text::FromBytes(bytes);
  if (encoding == Encoding::Ascii) {
    std::ranges::replace_if(bytes, [](unsigned char byte) { return byte >= 0x80; }, '?');
    return bytes;
  }
  std::u16string units;
  for (BinaryInput in(bytes); in.bytesLeft() > 0;) units += in.Read<char16_t>();
  return Text::FromUtf16(units);
}

}  // namespace

std::string EncodeBase64(Encoding encode, std::string_view source) { return Encode(BytesOf(source, encode)); }

std::string DecodeBase64(Encoding encode, std::string_view result) {
  try {
    return TextOf(Decode(result), encode);
  } catch (const Error&) {
    // An Error from either step, the decoding or the reading of the bytes as text, ends here;
    // other exceptions reach the caller.
    return std::string(result);
  }
}

}  // namespace motte::inline host::Base64
