#pragma once

namespace motte::inline host {

/// How the player hears all sounds together. A change counts from the next frame.
class AudioListener {
 public:
  static float volume() { return _volume; }
  /// Kept within 0 and 1.
  static void SetVolume(float volume) { _volume = volume > 0 ? (volume < 1 ? volume : 1) : 0; }

  /// Holds every sound where it is.
  static inline bool pause = false;

 private:
  static inline float _volume = 1;
};

}  // namespace motte::inline host
