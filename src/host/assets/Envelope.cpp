/*
 * Wraps a body of bytes in a header that lets a reader notice a wrong format, a cut or a changed
 * byte. `Seal` writes the header, and `Open` and `Read` check it against memory or a file. The Put
 * and Take functions are the matching halves of one encoding, so fields must be taken in the order
 * they were put.
 */
#include "host/assets/Envelope.h"

#include <zlib.h>

#include "host/core/Error.h"
#include "host/files/FileReader.h"

namespace motte::inline host::Envelope {
namespace {

uint32_t ChecksumOf(std::string_view bytes) {
  return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

struct Header {
  static Header Take(std::string_view signature, std::string_view& rest) {
    if (TakeBytes(rest, kSignatureSize) != signature) throw Error("The file is of another format");
    // Braces evaluate from left to right, so the length is taken first, as `Seal` wrote it.
    // Parentheses would leave the order open.
    return {TakeNumber(rest), TakeNumber(rest)};
  }
  void Check(std::string_view body) const {
    if (ChecksumOf(body) != checksum) throw Error("The file is damaged");
  }

  uint32_t length, checksum;
};

}  // namespace

Bytes Seal(std::string_view signature, std::string_view body) {
  Bytes sealed(signature);
  PutNumber(sealed, body.size());
  PutNumber(sealed, ChecksumOf(body));
  sealed += body;
  return sealed;
}

std::string_view Open(std::string_view signature, std::string_view bytes) {
  const Header header = Header::Take(signature, bytes);
  // Bytes after the stated length are ignored.
  const std::string_view body = TakeBytes(bytes, header.length);
  header.Check(body);
  return body;
}

Bytes Read(std::string_view signature, const FileReader& file, int64_t offset) {
  const Bytes start = file.ReadAt(offset, kHeaderSize);
  std::string_view rest = start;
  const Header header = Header::Take(signature, rest);
  // The body starts 16 bytes after `offset`, behind the 8 of the signature and two numbers of 4.
  Bytes body = file.ReadAt(offset + static_cast<int64_t>(kHeaderSize), header.length);
  header.Check(body);
  return body;
}

void PutNumber(Bytes& body, size_t number) {
  if (number > UINT32_MAX) throw Error("The content is larger than 4 GiB");
  // The lowest byte goes first: 0x01020304 is written as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>(number >> shift);
}

void PutText(Bytes& body, std::string_view text) {
  PutNumber(body, text.size());
  body += text;
}

uint32_t TakeNumber(std::string_view& rest) {
  uint32_t number = 0;
  int shift = 0;
  for (const char byte : TakeBytes(rest, 4)) {
    // Without the cast to `uint8_t` a byte such as 0xFF could be negative and set all the higher
    // bits.
    number |= uint32_t{static_cast<uint8_t>(byte)} << shift;
    shift += 8;
  }
  return number;
}

std::string_view TakeBytes(std::string_view& rest, size_t count) {
  // Nothing is removed from `rest` when this throws.
  if (count > rest.size()) throw Error("The file is cut short");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

std::string_view TakeText(std::string_view& rest) { return TakeBytes(rest, TakeNumber(rest)); }

}  // namespace motte::inline host::Envelope
