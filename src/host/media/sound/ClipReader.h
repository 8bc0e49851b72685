#pragma once

#include <memory>
#include <span>

#include "host/core/Value.h"

namespace motte::inline host {

/// The bytes of a media file, kept for as long as anything plays them.
using SharedBytes = std::shared_ptr<const Bytes>;

/// Decodes a sound file piece by piece, into 16-bit samples with the channels interleaved.
class ClipReader {
 public:
  /// Takes WAV (whole numbers of 8 to 32 bits, or floats) and Ogg Vorbis, mono or stereo. Throws `Error` for anything
  /// else.
  static std::unique_ptr<ClipReader> Open(SharedBytes file);

  ClipReader() = default;
  ClipReader(const ClipReader&) = delete;
  ClipReader& operator=(const ClipReader&) = delete;
  virtual ~ClipReader() = default;

  int channels() const { return _channels; }
  /// Samples a second, of each channel.
  int rate() const { return _rate; }

  /// Gives the count of samples read, which may be less than there is room for. It is 0 at the end of the clip, and
  /// where the rest is damaged. The room must be a multiple of `channels`.
  virtual size_t Read(std::span<int16_t> samples) = 0;
  virtual void Rewind() = 0;

 protected:
  /// Throws `Error` for a format that cannot be played.
  void SetFormat(int64_t channels, int64_t rate);

 private:
  int _channels = 0;
  int _rate = 0;
};

}  // namespace motte::inline host
