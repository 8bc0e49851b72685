#pragma once

#include "host/core/Digest.h"

// Base64 for texts, beside the host's for bytes.
namespace motte::inline host::Base64 {

enum class Encoding { Utf8, Ascii, Utf16LittleEndian };

std::string EncodeBase64(Encoding encode, std::string_view source);
inline std::string EncodeBase64(std::string_view source) { return EncodeBase64(Encoding::Utf8, source); }

/// A text that is not Base64 is given back as it is.
std::string DecodeBase64(Encoding encode, std::string_view result);
inline std::string DecodeBase64(std::string_view result) { return DecodeBase64(Encoding::Utf8, result); }

}  // namespace motte::inline host::Base64
