#include "host/media/sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace motte::inline host {
namespace {

// On a machine without sound, OpenAL and ALSA beneath it would write a page to standard error. The variable is set
// before any thread can read the environment, and a user's own value stays.
[[maybe_unused]] const int quietOpenAl = setenv("ALSOFT_LOGLEVEL", "0", 0);

void IgnoreMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                   ...) {}

void QuietAlsa() {
  // Kept loaded, or it would forget the handler.
  static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreMessage))>(setHandler)(IgnoreMessage);
  }
}

}  // namespace

struct SoundDevice::Native {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  QuietAlsa();
  return Start({alcOpenDevice(nullptr)}, nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenInMemory() {
  // Plain panning between two speakers, the same on every machine.
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                kMemoryRate,
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                0};
  return Start({alcLoopbackOpenDeviceSOFT(nullptr)}, kFormat);
}

std::unique_ptr<SoundDevice> SoundDevice::Start(Native native, const int* attributes) {
  if (!native.device) return nullptr;
  native.context = alcCreateContext(native.device, attributes);
  if (!native.context) {
    alcCloseDevice(native.device);
    return nullptr;
  }
  alcMakeContextCurrent(native.context);
  // `Sounds` works out how loud the distance leaves a voice.
  alDistanceModel(AL_NONE);
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::make_unique<Native>(native)));
}

SoundDevice::SoundDevice(std::unique_ptr<Native> native) : _native(std::move(native)) {}

SoundDevice::~SoundDevice() {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_native->context);
  alcCloseDevice(_native->device);
}

void SoundDevice::Mix(std::span<float> samples) const {
  alcRenderSamplesSOFT(_native->device, samples.data(), static_cast<ALCsizei>(samples.size() / kMemoryChannels));
}

}  // namespace motte::inline host
