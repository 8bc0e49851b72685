#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

/// LZMA-alone streams: 5 bytes of coder properties, the decoded size in 8 little-endian bytes, then the data. Any
/// thread may call it. Failures throw `Error`, and those of a source or a sink pass through.
namespace motte::Lzma {

/// Fills the buffer with the next bytes, and gives their count: 0 at the end.
using Source = std::function<size_t(std::span<char> buffer)>;
using Sink = std::function<void(std::string_view bytes)>;

/// The bytes must outlive the source.
Source SourceOf(std::string_view bytes);

/// `size` is what the source holds. `level` goes from 0, the fastest, to 9.
void Encode(const Source& source, uint64_t size, const Sink& sink, uint32_t level = 6);
/// Gives the sink exactly the stated number of bytes, or throws.
void Decode(const Source& source, const Sink& sink);

}  // namespace motte::Lzma
