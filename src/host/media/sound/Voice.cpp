#include "host/media/sound/Voice.h"

#include <AL/al.h>

namespace motte::inline host {
namespace {

ALint Ask(ALuint source, ALenum what) {
  ALint answer = 0;
  alGetSourcei(source, what, &answer);
  return answer;
}

}  // namespace

Voice::Voice(std::unique_ptr<ClipReader> reader, bool loop)
    : _reader(std::move(reader)),
      _loop(loop),
      _samples(static_cast<size_t>(_reader->rate() * kSecondsAhead / kBufferCount) * _reader->channels()) {
  alGenSources(1, &_source);
  alGenBuffers(kBufferCount, _buffers.data());
  _idle.assign(_buffers.begin(), _buffers.end());
}

Voice::~Voice() {
  alDeleteSources(1, &_source);
  alDeleteBuffers(kBufferCount, _buffers.data());
}

bool Voice::Update(float volume, float pitch, bool isPaused) {
  // Asked first: were the source to run dry after its buffers are taken back, starting it would repeat the others.
  const ALint state = Ask(_source, AL_SOURCE_STATE);
  for (ALint played = Ask(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(_source, 1, &_idle.emplace_back());
  }
  // A stopped source counts even new buffers as played.
  if (state == AL_STOPPED) alSourceRewind(_source);
  for (; !_idle.empty() && Fill(_idle.back()); _idle.pop_back()) alSourceQueueBuffers(_source, 1, &_idle.back());
  if (_idle.size() == _buffers.size()) return false;

  alSourcef(_source, AL_GAIN, Clamp01(volume));
  alSourcef(_source, AL_PITCH, std::clamp(pitch, kLowestPitch, kHighestPitch));
  if (isPaused && state == AL_PLAYING) alSourcePause(_source);
  if (!isPaused && state != AL_PLAYING) alSourcePlay(_source);
  return true;
}

bool Voice::Fill(unsigned buffer) {
  size_t count = 0;
  while (count < _samples.size()) {
    const std::span<int16_t> room = std::span(_samples).subspan(count);
    size_t read = _reader->Read(room);
    if (read == 0 && _loop) {
      _reader->Rewind();
      read = _reader->Read(room);
    }
    if (read == 0) break;
    count += read;
  }
  if (count == 0) return false;
  alBufferData(buffer, _reader->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
               static_cast<ALsizei>(count * sizeof(int16_t)), _reader->rate());
  return true;
}

}  // namespace motte::inline host
