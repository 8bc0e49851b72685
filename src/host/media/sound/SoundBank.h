#pragma once

#include <functional>
#include <optional>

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

/// How the value of a group of states or switches chooses the clip of an event when it is posted.
struct ClipChoice {
  enum class By { State, Switch };

  By by = By::State;
  std::string group;
  /// The group's value until one is set: its first.
  std::string initial;
  /// By the group's value. Still encoded.
  TextMap<SharedBytes> clips;
};

/// A sound that is played by name.
struct SoundEvent {
  static constexpr float kDefaultMinDistance = 1, kDefaultMaxDistance = 50;

  /// For a placed sound, in world units: 1 up to `minDistance`, 0 from `maxDistance` on, and straight between.
  float VolumeAt(float distance) const;

  /// Still encoded. With a choice, it plays for the values that have no clip of their own, and may be null.
  SharedBytes clip;
  std::optional<ClipChoice> choice;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  /// How far from the `SoundListener` a placed sound is heard at its full volume, and from where on it is silent.
  float minDistance = kDefaultMinDistance, maxDistance = kDefaultMaxDistance;
  std::vector<ParameterCurve> volumeBy, pitchBy;
};

/// The content of a ".bnk" file: events with their clips, the game parameters that they follow, and the groups of
/// states and switches that choose among their clips. Any thread may read and write one.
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
  /// Each group with its values, the first of which holds until another is set: a state for the whole game, a switch
  /// for each scene object.
  TextMap<std::vector<std::string>> states, switches;
};

}  // namespace motte::inline host
