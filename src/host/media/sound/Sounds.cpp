#include "host/media/sound/Sounds.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/media/sound/AudioListener.h"
#include "host/media/sound/SoundBanks.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

float Sounds::Glide::value() const {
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
  if (++_lastId == 0) ++_lastId;
  if (!HasDevice()) return _lastId;

  Playing sound{_lastId, owner, event, std::make_unique<Voice>(ClipReader::Open(event.clip), event.loop)};
  if (Update(sound)) {
    MakeRoom();
    _playing.push_back(std::move(sound));
  }
  return _lastId;
}

void Sounds::Stop(PlayingId id) {
  std::erase_if(_playing, [&](const Playing& sound) { return sound.id == id; });
}

void Sounds::SetParameter(std::string_view name, float value, SceneObject& owner, float seconds) {
  if (!std::isfinite(value)) throw Error("A game parameter must be a finite number");
  const float* initial = SoundBanks::instance().FindParameter(name);
  const float from = ValueOf(name, owner).value_or(initial ? *initial : value);
  _parameters[owner][std::string(name)] = {from, value, Clock::realTime(), seconds};
}

SoundDevice& Sounds::MixInMemory() {
  CloseDevice();
  _device = SoundDevice::OpenInMemory();
  if (!_device) throw Error("Sound cannot be mixed in memory");
  return *_device;
}

void Sounds::Reset() {
  CloseDevice();
  _hasTriedDevice = false;
}

bool Sounds::HasDevice() {
  if (!std::exchange(_hasTriedDevice, true) && !Settings::Flag(Settings::kHeadless, false)) {
    _device = SoundDevice::OpenSpeakers();
    if (!_device) Log::Warning("There is no sound device, so the game plays in silence");
  }
  return _device != nullptr;
}

void Sounds::CloseDevice() {
  _playing.clear();
  _device.reset();
  _hasTriedDevice = true;
}

void Sounds::MakeRoom() {
  if (_playing.size() < kMaxPlaying) return;
  _playing.erase(std::ranges::min_element(_playing, {}, [](const Playing& sound) { return sound.event.loop; }));
}

void Sounds::Update() {
  std::erase_if(_parameters, [](const auto& entry) { return !entry.first; });
  std::erase_if(_playing, [this](const Playing& sound) { return !sound.owner || !Update(sound); });
}

bool Sounds::Update(const Playing& sound) const {
  const SoundEvent& event = sound.event;
  return sound.voice->Update(Clamp01(event.volume * FactorOf(event.volumeBy, sound.owner)) * AudioListener::volume(),
                             event.pitch * FactorOf(event.pitchBy, sound.owner),
                             AudioListener::pause || FrameLoop::isPaused());
}

std::optional<float> Sounds::ValueOf(std::string_view parameter, const Handle<SceneObject>& owner) const {
  const auto glides = _parameters.find(owner);
  if (glides == _parameters.end()) return std::nullopt;
  const auto glide = glides->second.find(parameter);
  return glide == glides->second.end() ? std::nullopt : std::optional(glide->second.value());
}

float Sounds::FactorOf(const std::vector<ParameterCurve>& curves, const Handle<SceneObject>& owner) const {
  float factor = 1;
  for (const ParameterCurve& curve : curves) {
    factor *= curve.FactorAt(ValueOf(curve.parameter, owner).value_or(curve.initial));
  }
  return factor;
}

}  // namespace motte::inline host
