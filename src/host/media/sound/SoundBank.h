#pragma once

#include <functional>

#include "host/core/OrderedMap.h"
#include "host/media/sound/ClipReader.h"

namespace motte::inline host {

/// How a game parameter scales a quality of a sound.
struct ParameterCurve {
  /// Straight between the points, and level beyond them.
  float FactorAt(float value) const;

  std::string parameter;
  /// The parameter's value until one is set.
  float initial = 0;
  /// Value and factor, by rising value. There is at least one.
  std::vector<Vector2> points;
};

/// A sound that is played by name.
struct SoundEvent {
  /// Still encoded.
  SharedBytes clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  std::vector<ParameterCurve> volumeBy, pitchBy;
};

/// The content of a ".bnk" file: events with their clips, and the game parameters that they follow. Any thread may
/// read and write one.
struct SoundBank {
  static constexpr std::string_view kExtension = ".bnk", kSignature = "MOTTEBNK";

  /// Gives the bytes of the file that a source names.
  using ClipFinder = std::function<Bytes(const std::string& path)>;

  /// Makes the file from its JSON source (docs/game-folder.md). Throws `Error` for a bad source or a bad clip.
  static Bytes Encode(std::string_view source, const ClipFinder& findClip);
  /// Padding behind the file is ignored. Throws `Error` when it is damaged.
  static SoundBank Decode(std::string_view file);

  TextMap<SoundEvent> events;
  /// Their initial values.
  TextMap<float> parameters;
};

}  // namespace motte::inline host
