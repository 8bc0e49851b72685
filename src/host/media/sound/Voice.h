#pragma once

#include <array>
#include <vector>

#include "host/media/sound/ClipReader.h"

namespace motte::inline host {

/// One clip as it plays on the open `SoundDevice`. It is decoded a little ahead of the mixer, so a long one costs no
/// more to start than a short one. A voice that is not placed sounds the same in both speakers, or each channel in its
/// own; a placed one is panned as a whole.
class Voice {
 public:
  struct Mixing {
    /// 0 to 1.
    float volume = 1;
    float pitch = 1;
    /// For a placed voice: from -1, fully on the left, to 1, fully on the right.
    float pan = 0;
    bool isPaused = false;
  };

  static constexpr float kLowestPitch = 0.25F, kHighestPitch = 4;
  /// How long it goes on without an `Update`, at its own pitch.
  static constexpr int kSecondsAhead = 1;

  /// Silent until the first `Update`.
  Voice(std::unique_ptr<ClipReader> reader, bool loop, bool isPlaced);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Keeps it going. False once all of it has been heard.
  bool Update(const Mixing& mixing);

 private:
  static constexpr int kBufferCount = 8;

  /// False when the clip has nothing left.
  bool Fill(unsigned buffer);

  /// Fills the room with samples as the reader gives them, and gives their count.
  size_t Read(std::span<int16_t> room);

  std::unique_ptr<ClipReader> _reader;
  bool _loop;
  bool _isPlaced;
  /// A mono clip that is not placed is sent to both speakers alike.
  bool _widens;
  unsigned _source = 0;
  std::array<unsigned, kBufferCount> _buffers{};
  /// The buffers that the source does not hold.
  std::vector<unsigned> _idle;
  std::vector<int16_t> _samples;
};

}  // namespace motte::inline host
