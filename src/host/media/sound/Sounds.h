#pragma once

#include <optional>
#include <tuple>

#include "host/core/Handle.h"
#include "host/media/sound/SoundBank.h"
#include "host/media/sound/SoundDevice.h"
#include "host/media/sound/Voice.h"

namespace motte::inline host {

class SceneObject;
class SoundEmitter;

/// Names a sound that was started. 0 names none.
using PlayingId = uint32_t;

/// Everything that sounds. Each sound belongs to a scene object, follows that object's game parameters and ends with
/// it; on an object with a `SoundEmitter` it is placed in the world, and heard from the `SoundListener`. The device is
/// opened for the first sound; in a headless run, and on a machine without one, sounds get their ids and are not heard.
/// While the application is paused, so are they. Main thread only.
class Sounds {
 public:
  /// One more ends the oldest that does not loop, or else the oldest.
  static constexpr size_t kMaxPlaying = 64;

  static Sounds& instance() { return Singleton<Sounds>(); }

  Sounds();

  /// Plays an event of the loaded banks. An unknown one is logged and gives 0.
  PlayingId Post(std::string_view eventName, SceneObject& owner);
  /// The event's state or switch chooses its clip now; where that gives none, nothing plays, and the result is 0.
  /// Throws `Error` for a clip that cannot be played.
  PlayingId Play(const SoundEvent& event, SceneObject& owner);
  void Stop(PlayingId id);
  /// The parameter goes evenly from where it is to `value`, in seconds of real time. Throws `Error` unless the value
  /// is finite.
  void SetParameter(std::string_view name, float value, SceneObject& owner, float seconds);
  /// For the events posted from now on, on every object. Any name is taken, so it may come before its bank.
  void SetState(std::string_view group, std::string_view state);
  /// For the events posted on the object from now on. It is forgotten with the object.
  void SetSwitch(std::string_view group, std::string_view value, SceneObject& owner);

  /// The setting that sends the sounds of a run to memory instead of the speakers, headless or not, so that a run can
  /// be heard through `MixPeaks`.
  static constexpr std::string_view kInMemory = "soundInMemory";

  /// Ends all sounds, and sends the later ones to memory instead of the speakers. Throws `Error` when it cannot.
  SoundDevice& MixInMemory();
  /// Plays on for that many seconds into memory, and gives the peak of the left and of the right speaker, where a
  /// sample at full scale has 1. Throws `Error` unless the sounds go to memory.
  std::tuple<float, float> MixPeaks(double seconds);
  /// Ends all sounds, forgets the states and closes the device, so that the next sound looks for one again, as at the
  /// start.
  void Reset();

 private:
  struct Playing {
    PlayingId id;
    Handle<SceneObject> owner;
    /// Empty for a sound that is not placed.
    Handle<SoundEmitter> emitter;
    /// Where the emitter was last enabled.
    Vector3 place;
    SoundEvent event;
    std::unique_ptr<Voice> voice;
  };
  /// Where the listener hears from.
  struct Ear {
    Vector3 position, right;
  };
  struct Glide {
    float value() const;

    float from, to;
    double start, seconds;
  };

  bool HasDevice();
  void CloseDevice();
  void MakeRoom();
  void Update();
  /// False when the sound is over.
  bool Update(Playing& sound, const std::optional<Ear>& ear);
  static std::optional<Ear> EarNow();
  /// Null when the event's choice gives none.
  SharedBytes ClipOf(const SoundEvent& event, const Handle<SceneObject>& owner) const;
  const std::string& ValueOf(const ClipChoice& choice, const Handle<SceneObject>& owner) const;
  std::optional<float> ValueOf(std::string_view parameter, const Handle<SceneObject>& owner) const;
  float FactorOf(const std::vector<ParameterCurve>& curves, const Handle<SceneObject>& owner) const;

  std::unique_ptr<SoundDevice> _device;
  bool _hasTriedDevice = false;
  bool _isInMemory = false;
  /// The oldest first.
  std::vector<Playing> _playing;
  PlayingId _lastId = 0;
  std::unordered_map<Handle<SceneObject>, TextMap<Glide>> _parameters;
  TextMap<std::string> _states;
  std::unordered_map<Handle<SceneObject>, TextMap<std::string>> _switches;
};

}  // namespace motte::inline host
