#pragma once

#include <string>
#include <string_view>

namespace motte::Zlib {

inline constexpr size_t kMaxInflatedSize = size_t{64} << 20;

/// Inflates one zlib stream; bytes behind its end are ignored. Throws `Error` for a stream that is broken or cut short,
/// and as soon as the result exceeds `limit` bytes.
std::string Inflate(std::string_view stream, size_t limit = kMaxInflatedSize);
/// One zlib stream, at the default level.
std::string Deflate(std::string_view bytes);

}  // namespace motte::Zlib
