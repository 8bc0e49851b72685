#pragma once

#include "host/core/Callback.h"
#include "host/media/sound/Sounds.h"
#include "host/render/Texture.h"
#include "host/scene/Component.h"

namespace motte::inline host {

class TheoraReader;

/// Plays an Ogg file of Theora video into a texture, on unscaled time, with its Vorbis sound if it has any. The
/// callbacks come from its frame hook, never from inside a call, and may do anything to it. Disabling it stops it.
class VideoPlayer final : public Component {
 public:
  using ErrorCallback = Callback<void(const std::string& reason)>;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Stops, and opens the file in its next frame. The path is looked for under the persistent root, then in the
  /// package's built-in storage.
  void Load(std::string path);
  /// From the start, unless it is playing. A file that is still to be opened plays once it is ready.
  void Play();
  /// The texture keeps the last picture.
  void Stop();
  bool isPlaying() const { return _isPlaying; }
  /// The same one for the player's whole life. It is transparent until the first frame.
  const Ref<Texture>& texture() const { return _texture; }

  /// What was loaded last. One that a template gives is loaded when the player is created.
  std::string fileName;
  /// Loading a file also plays it.
  bool autoPlay = true;
  /// A video that loops has no end.
  bool loop = false;

  /// The texture has taken the size of another video.
  Action onResize;
  /// The file is open.
  Action onReady;
  /// The texture shows the first frame of a playing.
  Action onFirstFrame;
  /// The last frame has been shown for its time.
  Action onEnd;
  /// The file is missing or damaged, and the player has stopped. Without this callback the reason is logged.
  ErrorCallback onError;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

  void Open();
  void Begin();
  void Advance();
  /// Back to the first frame, which it shows.
  void Rewind();
  void Show();
  /// Runs a piece of decoding. False when that failed, which is then reported.
  bool Attempt(const std::function<void()>& work);

  Ref<Texture> _texture = New<Texture>(1, 1);
  bool _mustOpen = false;
  bool _isPlaying = false;
  SharedBytes _file;
  /// Set from the first frame of a playing to its end.
  std::unique_ptr<TheoraReader> _reader;
  /// How long the current frame has been shown, in seconds.
  double _shownFor = 0;
  PlayingId _sound = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace motte::inline host
