/*
 * Registers the sound and video classes under their Host names, with the members that can be
 * reached through the type registry. The components name Component as their base, while
 * AudioListener has static members alone. The registered names are separate strings, so renaming a
 * C++ member does not change them.
 */
#include "host/core/Describe.h"
#include "host/media/sound/AudioListener.h"
#include "host/media/sound/SoundEmitter.h"
#include "host/media/sound/SoundListener.h"
#include "host/media/sound/SoundSetup.h"
#include "host/media/sound/Sounds.h"
#include "host/media/video/VideoPlayer.h"

namespace motte::inline host {

void DescribeHostMedia(Types& types) {
  types.Class<AudioListener>("Host.AudioListener")
      .StaticProperty("volume", &AudioListener::volume, &AudioListener::SetVolume)
      .StaticField("pause", &AudioListener::pause)
      .StaticMethod("MixPeaks", [](double seconds) { return Sounds::instance().MixPeaks(seconds); });

  types.Class<SoundSetup, Component>("Host.SoundSetup").Field("basePath", &SoundSetup::basePath, kScriptStored);
  types.Class<SoundListener, Component>("Host.SoundListener").StaticProperty("current", &SoundListener::current);
  types.Class<SoundEmitter, Component>("Host.SoundEmitter");

  // The field fileName is read-only, so a script changes it through Load, which also drops the old
  // file and has the new one opened.
  types.Class<VideoPlayer, Component>("Host.VideoPlayer")
      .Method("Load", &VideoPlayer::Load)
      .Method("Play", &VideoPlayer::Play)
      .Method("Stop", &VideoPlayer::Stop)
      .Property("isPlaying", &VideoPlayer::isPlaying)
      .Property("texture", &VideoPlayer::texture)
      .Field("fileName", &VideoPlayer::fileName, kScript | kReadOnly | kStored)
      .Field("autoPlay", &VideoPlayer::autoPlay, kScriptStored)
      .Field("loop", &VideoPlayer::loop, kScriptStored);
}

}  // namespace motte::inline host
