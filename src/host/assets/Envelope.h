#pragma once

#include "host/core/Value.h"

namespace motte::inline host {

class FileReader;

/// What bundles and asset packs are stored in: a signature, the length and the CRC-32 of a body, and the body. Numbers
/// are 32-bit little-endian; a text is its length and its bytes. Whatever is cut short or damaged throws `Error`.
namespace Envelope {

inline constexpr size_t kSignatureSize = 8, kHeaderSize = kSignatureSize + 8;

Bytes Seal(std::string_view signature, std::string_view body);
// These give the checked body.
std::string_view Open(std::string_view signature, std::string_view bytes);
Bytes Read(std::string_view signature, const FileReader& file, int64_t offset);

void PutNumber(Bytes& body, size_t number);
void PutText(Bytes& body, std::string_view text);
// These take from the front of `rest`.
uint32_t TakeNumber(std::string_view& rest);
std::string_view TakeBytes(std::string_view& rest, size_t count);
std::string_view TakeText(std::string_view& rest);

}  // namespace Envelope

}  // namespace motte::inline host
