/*
 * Computes MD5 through an OpenSSL digest context, and converts between bytes and Base64 text. A
 * digest is constructed, fed any number of pieces and finished once. Both Base64 directions push
 * input into the low end of `bits` and take output from above it, `count` being the number of low
 * bits still unread.
 */
#include "host/core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "host/core/Error.h"

namespace motte::inline host {

std::string Md5::Of(std::string_view bytes) {
  Md5 digest;
  digest.Add(bytes);
  return digest.Finish();
}

Md5::Md5() : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  if (!_context || !EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
}

void Md5::Add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

std::string Md5::Finish() {
  std::array<unsigned char, 16> digest{};
  EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr);
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
  }
  // One byte over leaves 2 bits and two leave 4, filled with zeros on the right: "M" (77) gives
  // 19, then 16, so "TQ==".
  if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
  // Unsigned negation modulo 4 gives the letters missing from the last group: 2 after 2, 1 after
  // 3, 0 after 4.
  return text.append(-text.size() % 4, '=');
}

std::string Decode(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  size_t digits = 0;
  size_t padding = 0;
  for (const char letter : text) {
    if (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n') continue;
    if (letter == '=') {
      ++padding;
      continue;
    }
    const size_t digit = kAlphabet.find(letter);
    if (digit == std::string_view::npos || padding > 0) throw Error("The text is not Base64");
    ++digits;
    bits = bits << 6 | digit;
    count += 6;
    if (count >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  // A lone last digit holds 6 bits, less than a byte. It would take three `=` to fill its group,
  // so more than two are refused.
  if (padding > 2 || (digits + padding) % 4 != 0) throw Error("The Base64 text has a wrong length");
  return bytes;
}

}  // namespace Base64

}  // namespace motte::inline host
