#include "host/media/sound/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace motte::inline host {
namespace {

ALint Ask(ALuint source, ALenum what) {
  ALint answer = 0;
  alGetSourcei(source, what, &answer);
  return answer;
}

}  // namespace

Voice::Voice(std::unique_ptr<ClipReader> reader, bool loop, bool isPlaced)
    : _reader(std::move(reader)),
      _loop(loop),
      _isPlaced(isPlaced),
      _widens(!isPlaced && _reader->channels() == 1),
      _samples(static_cast<size_t>(_reader->rate() * kSecondsAhead / kBufferCount) *
               (_widens ? 2 : _reader->channels())) {
  alGenSources(1, &_source);
  alGenBuffers(kBufferCount, _buffers.data());
  _idle.assign(_buffers.begin(), _buffers.end());
  // Positions are relative to the listener, which stays where the device put it: `Sounds` works out where each voice
  // is heard from. A placed voice is panned as one point, its channels together.
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, isPlaced ? AL_TRUE : AL_FALSE);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, isPlaced ? AL_FALSE : AL_TRUE);
}

Voice::~Voice() {
  alDeleteSources(1, &_source);
  alDeleteBuffers(kBufferCount, _buffers.data());
}

bool Voice::Update(const Mixing& mixing) {
  // Asked first: were the source to run dry after its buffers are taken back, starting it would repeat the others.
  const ALint state = Ask(_source, AL_SOURCE_STATE);
  for (ALint played = Ask(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(_source, 1, &_idle.emplace_back());
  }
  // A stopped source counts even new buffers as played.
  if (state == AL_STOPPED) alSourceRewind(_source);
  for (; !_idle.empty() && Fill(_idle.back()); _idle.pop_back()) alSourceQueueBuffers(_source, 1, &_idle.back());
  if (_idle.size() == _buffers.size()) return false;

  alSourcef(_source, AL_GAIN, Clamp01(mixing.volume));
  alSourcef(_source, AL_PITCH, std::clamp(mixing.pitch, kLowestPitch, kHighestPitch));
  if (_isPlaced) {
    // On the arc in front of the listener: the device pans by the direction alone, and only the side counts.
    const float pan = std::clamp(mixing.pan, -1.0F, 1.0F);
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  }
  if (mixing.isPaused && state == AL_PLAYING) alSourcePause(_source);
  if (!mixing.isPaused && state != AL_PLAYING) alSourcePlay(_source);
  return true;
}

size_t Voice::Read(std::span<int16_t> room) {
  size_t count = 0;
  while (count < room.size()) {
    const std::span<int16_t> rest = room.subspan(count);
    size_t read = _reader->Read(rest);
    if (read == 0 && _loop) {
      _reader->Rewind();
      read = _reader->Read(rest);
    }
    if (read == 0) break;
    count += read;
  }
  return count;
}

bool Voice::Fill(unsigned buffer) {
  size_t count = Read(std::span(_samples).first(_widens ? _samples.size() / 2 : _samples.size()));
  if (count == 0) return false;
  if (_widens) {
    for (size_t i = count; i-- > 0;) _samples[2 * i] = _samples[2 * i + 1] = _samples[i];
    count *= 2;
  }
  const bool isMono = _reader->channels() == 1 && !_widens;
  alBufferData(buffer, isMono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
               static_cast<ALsizei>(count * sizeof(int16_t)), _reader->rate());
  return true;
}

}  // namespace motte::inline host
