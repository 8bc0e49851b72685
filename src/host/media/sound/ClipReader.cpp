/*
 * Picks a decoder by the first four bytes of a file, and checks and keeps the format that the
 * decoders find.
 */
#include "host/media/sound/ClipReader.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/media/sound/VorbisReader.h"
#include "host/media/sound/WavReader.h"

namespace motte::inline host {

std::unique_ptr<ClipReader> ClipReader::Open(SharedBytes file) {
  if (file->starts_with("RIFF")) return std::make_unique<WavReader>(std::move(file));
  if (file->starts_with("OggS")) return std::make_unique<VorbisReader>(std::move(file));
  throw Error("It is neither a WAV nor an Ogg file");
}

void ClipReader::SetFormat(int64_t channels, int64_t rate) {
  constexpr int kLowestRate = 1000, kHighestRate = 192000;
  // Both checks run on the 64-bit numbers, so the narrowing below cannot change a value: a count
  // of 4294967297 channels is refused, not cut down to 1.
  if (channels != 1 && channels != 2) throw Error(fmt::format("It has {} channels instead of one or two", channels));
  if (rate < kLowestRate || rate > kHighestRate) throw Error(fmt::format("{} samples a second cannot be played", rate));
  _channels = static_cast<int>(channels);
  _rate = static_cast<int>(rate);
}

}  // namespace motte::inline host
