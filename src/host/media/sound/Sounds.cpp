/*
 * Plays the events of the loaded sound banks on scene objects. Post finds an event by name, and
 * Play chooses its clip and starts a voice. From then on Update sets the volume, pitch and pan of
 * each voice anew, and drops the sounds that have ended or lost their owner. States and switches
 * count only at the moment of posting, while parameters also act on sounds that are already
 * playing. The device is opened when the first sound needs it.
 */
#include "host/media/sound/Sounds.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/media/sound/AudioListener.h"
#include "host/media/sound/SoundBanks.h"
#include "host/media/sound/SoundEmitter.h"
#include "host/media/sound/SoundListener.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

namespace {

/// Nearer than this, a sound is heard from straight ahead.
constexpr float kCloseDistance = 1e-4F;

}  // namespace

float Sounds::Glide::value() const {
  // From 0 to 10 in 2 seconds, the value half a second after the start is 2.5. A length of 0 would
  // divide by zero, so the target then holds at once.
  return seconds > 0 ? Lerp(from, to, static_cast<float>((Clock::realTime() - start) / seconds)) : to;
}

Sounds::Sounds() {
  // The one stage that also runs during a pause.
  FrameLoop::Add(FrameLoop::Stage::Events, [this] { Update(); });
  FrameLoop::Add(FrameLoop::Stage::Shutdown, [this] { CloseDevice(); });
}

PlayingId Sounds::Post(std::string_view eventName, SceneObject& owner) {
  if (const SoundEvent* event = SoundBanks::instance().FindEvent(eventName)) return Play(*event, owner);
  Log::Warning(fmt::format("No loaded sound bank has the event \"{}\"", eventName));
  return 0;
}

PlayingId Sounds::Play(const SoundEvent& event, SceneObject& owner) {
  const SharedBytes clip = ClipOf(event, owner);
  if (!clip) return 0;
  // 0 means that nothing was played, so the counter skips it when it wraps around.
  if (++_lastId == 0) ++_lastId;
  // Without a device the caller still gets an id, as if the sound were playing.
  if (!HasDevice()) return _lastId;

  const Handle<SoundEmitter> emitter = owner.GetComponent<SoundEmitter>();
  Playing sound{.id = _lastId,
                .owner = owner,
                .emitter = emitter,
                .place = emitter ? emitter->transform().position() : Vector3{},
                .event = event,
                .voice = std::make_unique<Voice>(ClipReader::Open(clip), event.loop, emitter.isSet())};
  // The first update comes before the sound joins the list, so its voice need not wait a frame for
  // its volume and place, and a sound that is over at once pushes no other out.
  if (Update(sound, EarNow())) {
    MakeRoom();
    _playing.push_back(std::move(sound));
  }
  return _lastId;
}

void Sounds::Stop(PlayingId id) {
  // An id that is 0 or has already ended matches nothing. Erasing the entry destroys its voice.
  std::erase_if(_playing, [&](const Playing& sound) { return sound.id == id; });
}

void Sounds::SetParameter(std::string_view name, float value, SceneObject& owner, float seconds) {
  if (!std::isfinite(value)) throw Error("A game parameter must be a finite number");
  const float* initial = SoundBanks::instance().FindParameter(name);
  // A new glide starts from where the running one stands: if 0 to 10 in 2 seconds is turned back
  // to 0 after half a second, it leaves from 2.5 without a jump. A parameter that was never set
  // starts from the bank's initial value, and one that no bank knows goes straight to its target.
  const float from = ValueOf(name, owner).value_or(initial ? *initial : value);
  _parameters[owner][std::string(name)] = {from, value, Clock::realTime(), seconds};
}

void Sounds::SetState(std::string_view group, std::string_view state) { _states[std::string(group)] = state; }

void Sounds::SetSwitch(std::string_view group, std::string_view value, SceneObject& owner) {
  _switches[owner][std::string(group)] = value;
}

SoundDevice& Sounds::MixInMemory() {
  // Only one device may be open, so the old one goes first, along with all sounds that play on it.
  CloseDevice();
  _device = SoundDevice::OpenInMemory();
  if (!_device) throw Error("Sound cannot be mixed in memory");
  _isInMemory = true;
  return *_device;
}

std::tuple<float, float> Sounds::MixPeaks(double seconds) {
  // HasDevice must run first, since it may be what opens the device in memory.
  if (!HasDevice() || !_isInMemory) throw Error("The sounds are not mixed in memory");
  // Put this way round, the test refuses NaN as well.
  if (!(seconds > 0 && seconds <= 60)) throw Error("A mix lasts more than 0 and at most 60 seconds");
  // The cast cuts to whole moments before the channels are counted, so the size is even: 0.00003
  // seconds are 1.44 moments, which makes 1 moment and 2 samples.
  std::vector<float> samples(static_cast<size_t>(seconds * SoundDevice::kMemoryRate) * SoundDevice::kMemoryChannels);
  _device->Mix(samples);
  float left = 0, right = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    left = std::max(left, std::abs(samples[i]));
    right = std::max(right, std::abs(samples[i + 1]));
  }
  return {left, right};
}

void Sounds::Reset() {
  CloseDevice();
  // Parameters and switches are not cleared here, as they belong to objects and go when Update
  // finds their owner gone.
  _states.clear();
  _hasTriedDevice = false;
}

bool Sounds::HasDevice() {
  // The attempt is marked before it is made, so a missing device is looked for, and warned about,
  // only once.
  if (std::exchange(_hasTriedDevice, true)) return _device != nullptr;
  if (Settings::Flag(kInMemory, false)) {
    MixInMemory();
  } else if (!Settings::Flag(Settings::kHeadless, false)) {
    _device = SoundDevice::OpenSpeakers();
    if (!_device) Log::Warning("There is no sound device, so the game plays in silence");
  }
  return _device != nullptr;
}

void Sounds::CloseDevice() {
  // Voices can exist only while a device is open, so they go before it.
  _playing.clear();
  _device.reset();
  _isInMemory = false;
  // A closed device counts as tried, or the next sound would open the speakers again. Reset takes
  // the mark back.
  _hasTriedDevice = true;
}

void Sounds::MakeRoom() {
  if (_playing.size() < kMaxPlaying) return;
  // False sorts before true, and of equals the first is taken. New sounds join at the end, so the
  // oldest one that does not loop gives way, and a loop only when all are loops.
  _playing.erase(std::ranges::min_element(_playing, {}, [](const Playing& sound) { return sound.event.loop; }));
}

void Sounds::Update() {
  std::erase_if(_parameters, [](const auto& entry) { return !entry.first; });
  std::erase_if(_switches, [](const auto& entry) { return !entry.first; });
  const std::optional<Ear> ear = EarNow();
  std::erase_if(_playing, [&](Playing& sound) { return !sound.owner || !Update(sound, ear); });
}

bool Sounds::Update(Playing& sound, const std::optional<Ear>& ear) {
  const SoundEvent& event = sound.event;
  Voice::Mixing mixing{
      .volume = Clamp01(event.volume * FactorOf(event.volumeBy, sound.owner)) * AudioListener::volume(),
      .pitch = event.pitch * FactorOf(event.pitchBy, sound.owner),
      .isPaused = AudioListener::pause || FrameLoop::isPaused()};
  // The handle stays set after its emitter is destroyed, which tells a sound that has lost its
  // place from one that never had any.
  if (sound.emitter.isSet()) {
    if (!sound.emitter) return false;
    if (sound.emitter->isActiveAndEnabled()) sound.place = sound.emitter->transform().position();
    if (!ear) {
      mixing.volume = 0;
    } else {
      const Vector3 offset = sound.place - ear->position;
      const float distance = Length(offset);
      mixing.volume *= event.VolumeAt(distance);
      // An offset of 3 to the right and 4 ahead has the length 5 and gives a pan of 0.6. At no
      // distance at all this would divide by zero.
      if (distance > kCloseDistance) mixing.pan = Dot(offset, ear->right) / distance;
    }
  }
  return sound.voice->Update(mixing);
}

std::optional<Sounds::Ear> Sounds::EarNow() {
  const Handle<SoundListener> listener = SoundListener::current();
  if (!listener) return std::nullopt;
  const Transform& transform = listener->transform();
  return Ear{transform.position(), transform.right()};
}

SharedBytes Sounds::ClipOf(const SoundEvent& event, const Handle<SceneObject>& owner) const {
  if (!event.choice) return event.clip;
  const auto chosen = event.choice->clips.find(ValueOf(*event.choice, owner));
  // This may be null, when neither the value nor the event has a clip; Play then gives 0.
  return chosen != event.choice->clips.end() ? chosen->second : event.clip;
}

// The reference points into the states, the switches or `choice`, so it must be used before any of
// them changes.
const std::string& Sounds::ValueOf(const ClipChoice& choice, const Handle<SceneObject>& owner) const {
  const auto find = [&](const TextMap<std::string>& values) -> const std::string* {
    const auto value = values.find(choice.group);
    return value != values.end() ? &value->second : nullptr;
  };
  const std::string* value = nullptr;
  if (choice.by == ClipChoice::By::State) {
    value = find(_states);
  } else if (const auto forOwner = _switches.find(owner); forOwner != _switches.end()) {
    value = find(forOwner->second);
  }
  return value ? *value : choice.initial;
}

std::optional<float> Sounds::ValueOf(std::string_view parameter, const Handle<SceneObject>& owner) const {
  const auto glides = _parameters.find(owner);
  // Nothing, rather than a default, is given for a parameter never set on this object, because the
  // callers fall back differently: FactorOf on the curve's own initial value, SetParameter on that
  // of the latest bank.
  if (glides == _parameters.end()) return std::nullopt;
  const auto glide = glides->second.find(parameter);
  return glide == glides->second.end() ? std::nullopt : std::optional(glide->second.value());
}

float Sounds::FactorOf(const std::vector<ParameterCurve>& curves, const Handle<SceneObject>& owner) const {
  // Several curves multiply, so 0.5 and 0.8 give 0.4, and an event without curves keeps its own
  // value.
  float factor = 1;
  for (const ParameterCurve& curve : curves) {
    factor *= curve.FactorAt(ValueOf(curve.parameter, owner).value_or(curve.initial));
  }
  return factor;
}

}  // namespace motte::inline host
