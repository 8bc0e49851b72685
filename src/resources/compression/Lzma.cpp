/*
 * Streams LZMA-alone data between two callbacks, so neither side has to hold the whole content.
 * Encoding writes the header by hand and then runs a raw encoder, while decoding leaves the header
 * to liblzma. Both set up the stream inside a `Coder`, which pumps fixed buffers until liblzma
 * reports the end and frees the coder's memory even when a callback throws.
 */
#include "resources/compression/Lzma.h"

#include <fmt/format.h>
#include <lzma.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/core/Error.h"

namespace motte::Lzma {
namespace {

constexpr size_t kPropertiesSize = 5, kHeaderSize = 13, kBufferSize = size_t{256} << 10;
/// Far above what any level needs; it stops a damaged header from asking for gigabytes.
constexpr uint64_t kDecoderMemoryLimit = uint64_t{512} << 20;

// `Run` offers an empty output buffer on each round, so LZMA_BUF_ERROR, liblzma's word for no
// progress, means here that the input ended too soon.
void Check(lzma_ret status) {
  if (status == LZMA_OK || status == LZMA_STREAM_END) return;
  if (status == LZMA_BUF_ERROR) throw Error("The LZMA stream is cut short");
  if (status == LZMA_DATA_ERROR || status == LZMA_FORMAT_ERROR) throw Error("The LZMA stream is damaged");
  throw Error(fmt::format("The LZMA coder failed with code {}", static_cast<int>(status)));
}

struct Coder {
  Coder() = default;
  Coder(const Coder&) = delete;
  Coder& operator=(const Coder&) = delete;
  ~Coder() { lzma_end(&stream); }

  void Run(const Source& source, const Sink& sink) {
    std::vector<char> input(kBufferSize), output(kBufferSize);
    lzma_action action = LZMA_RUN;
    for (lzma_ret status = LZMA_OK; status != LZMA_STREAM_END;) {
      if (stream.avail_in == 0 && action == LZMA_RUN) {
        stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
        stream.avail_in = source(input);
        // An empty read switches to LZMA_FINISH for good, so the source is not asked again after
        // its end.
        if (stream.avail_in == 0) action = LZMA_FINISH;
      }
      stream.next_out = reinterpret_cast<uint8_t*>(output.data());
      stream.avail_out = output.size();
      status = lzma_code(&stream, action);
      Check(status);
      if (stream.avail_out < output.size()) sink({output.data(), output.size() - stream.avail_out});
    }
  }

  lzma_stream stream{};
};

}  // namespace

Source SourceOf(std::string_view bytes) {
  // The captured view shrinks with each call; once it is empty the count is 0, which `Run` takes
  // for the end.
  return [bytes](std::span<char> buffer) mutable {
    const size_t count = bytes.copy(buffer.data(), buffer.size());
    bytes.remove_prefix(count);
    return count;
  };
}

// The library's own LZMA-alone encoder never states the size, so the header is written here, before a raw stream
// without an end marker.
void Encode(const Source& source, uint64_t size, const Sink& sink, uint32_t level) {
  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, level)) throw Error(fmt::format("{} is no LZMA level", level));
  // A dictionary larger than the input only costs memory, on both sides.
  while (options.dict_size / 2 >= std::max<uint64_t>(size, LZMA_DICT_SIZE_MIN)) options.dict_size /= 2;
  // The options started zeroed, so the extended flags allow no end marker, and the header's size
  // alone tells where the data stops.
  const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};

  std::array<uint8_t, kHeaderSize> header{};
  Check(lzma_properties_encode(filters.data(), header.data()));
  // Lowest byte first: a size of 300 (0x12C) gives 0x2C, 0x01 and six zeros.
  for (size_t i = 0; i < sizeof(size); ++i) header[kPropertiesSize + i] = static_cast<uint8_t>(size >> (8 * i));
  sink({reinterpret_cast<const char*>(header.data()), header.size()});

  Coder coder;
  Check(lzma_raw_encoder(&coder.stream, filters.data()));
  coder.Run(source, sink);
  // The header with the promised size has already gone out, so after this throw the sink holds a
  // stream that must be discarded.
  if (coder.stream.total_in != size) throw Error("The input changed its size while it was encoded");
}

void Decode(const Source& source, const Sink& sink) {
  Coder coder;
  // A header that asks for more than the limit fails later, inside `Run`, and `Check` reports it
  // by its code.
  Check(lzma_alone_decoder(&coder.stream, kDecoderMemoryLimit));
  coder.Run(source, sink);
}

}  // namespace motte::Lzma
