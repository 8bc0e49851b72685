#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace motte::inline host {

/// An MD5 digest, taken piece by piece. Its text is 32 upper-case hexadecimal digits.
class Md5 {
 public:
  static std::string Of(std::string_view bytes);

  Md5();
  void Add(std::string_view bytes);
  /// Call it once.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

namespace Base64 {

std::string Encode(std::string_view bytes);
/// White space is skipped. Throws `Error` for any other stray character, and for wrong padding.
std::string Decode(std::string_view text);

}  // namespace Base64

}  // namespace motte::inline host
