#pragma once

#include <array>
#include <vector>

#include "host/media/sound/ClipReader.h"

namespace motte::inline host {

/// One clip as it plays on the open `SoundDevice`. It is decoded a little ahead of the mixer, so a long one costs no
/// more to start than a short one.
class Voice {
 public:
  static constexpr float kLowestPitch = 0.25F, kHighestPitch = 4;
  /// How long it goes on without an `Update`, at its own pitch.
  static constexpr int kSecondsAhead = 1;

  /// Silent until the first `Update`.
  Voice(std::unique_ptr<ClipReader> reader, bool loop);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Keeps it going. False once all of it has been heard.
  bool Update(float volume, float pitch, bool isPaused);

 private:
  static constexpr int kBufferCount = 8;

  /// False when the clip has nothing left.
  bool Fill(unsigned buffer);

  std::unique_ptr<ClipReader> _reader;
  bool _loop;
  unsigned _source = 0;
  std::array<unsigned, kBufferCount> _buffers{};
  /// The buffers that the source does not hold.
  std::vector<unsigned> _idle;
  std::vector<int16_t> _samples;
};

}  // namespace motte::inline host
