/*
 * Wraps zlib for data held in memory: one call takes the whole input and returns the whole output.
 * Inflating works piece by piece, as the final size is not known beforehand, while deflating
 * reserves room for the worst case and cuts the rest off.
 */
#include "lib/util/Zlib.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <utility>

#include "host/core/Error.h"

namespace motte::Zlib {

std::string Inflate(std::string_view stream, size_t limit) {
  if (!std::in_range<uInt>(stream.size())) throw Error("The zlib stream is too long");
  // The members not named here are zeroed, which makes zlib use its own allocator.
  z_stream state{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                 .avail_in = static_cast<uInt>(stream.size())};
  if (inflateInit(&state) != Z_OK) throw Error("No memory to inflate a zlib stream");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);

  std::string inflated;
  std::array<char, 16384> piece;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    state.next_out = reinterpret_cast<Bytef*>(piece.data());
    state.avail_out = piece.size();
    status = inflate(&state, Z_NO_FLUSH);
    // A stream that is cut short ends in `Z_BUF_ERROR`, because `inflate` can make no more
    // progress without input.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw Error(fmt::format("Broken zlib stream: {}", state.msg ? state.msg : "it is incomplete"));
    }
    const size_t count = piece.size() - state.avail_out;
    // The text so far is never longer than `limit`, so the subtraction cannot wrap. With a limit
    // of 20000, a first piece of 16384 bytes leaves room for 3616.
    if (count > limit - inflated.size()) throw Error(fmt::format("The zlib stream holds more than {} bytes", limit));
    inflated.append(piece.data(), count);
  }
  return inflated;
}

std::string Deflate(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
  if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, source, bytes.size()) != Z_OK) {
    throw Error("No memory to make a zlib stream");
  }
  stream.resize(size);
  return stream;
}

}  // namespace motte::Zlib
