#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/core/Maths.h"
#include "host/core/Value.h"

namespace motte::test {

/// A sine at half the full level.
struct Tone {
  static constexpr int kRate = 22050;
  static constexpr float kLevel = 0.5F;

  int frameCount() const { return static_cast<int>(seconds * kRate); }
  float at(int frame) const { return kLevel * static_cast<float>(std::sin(2.0 * kPi * hertz * frame / kRate)); }

  double hertz = 440;
  double seconds = 1;
  int channels = 1;
};

Bytes WavOf(const Tone& tone, int bits = 16, bool isFloat = false);
Bytes OggOf(const Tone& tone);

/// Theora at eight frames a second. The upper half of each frame has its colour, and the lower half is black. With a
/// tone, the file has sound.
Bytes VideoOf(int width, int height, const std::vector<Color>& frames, const Tone* tone = nullptr);

/// Takes the place of the speakers.
class Ears {
 public:
  struct Heard {
    /// The peak of the louder speaker, where a `Tone` at full volume has 1.
    float volume = 0;
    float hertz = 0;
    /// The peak of each speaker alone.
    float left = 0, right = 0;
  };

  Ears();
  /// Runs frames for that long, and mixes along with them.
  Heard Listen(double seconds = 0.25) const;
  /// Mixes without any frame, as in a stall.
  Heard Mix(double seconds) const;

 private:
  static Heard Measure(const std::vector<float>& samples);

  std::function<void(std::span<float>)> _mix;
};

}  // namespace motte::test
