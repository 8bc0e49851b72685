/*
 * Drives a video from the frame hook: OnFrame opens a newly loaded file, in a later frame Begin
 * shows its first picture, and Advance then follows the clock. Load, Play and Stop just change the
 * state that the hook acts on. Decoding runs inside Attempt, which turns an Error into a stop and
 * a report, and the callbacks are called outside it.
 */
#include "host/media/video/VideoPlayer.h"

#include <fmt/format.h>

#include "host/assets/Package.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "host/media/video/TheoraReader.h"
#include "host/scene/Clock.h"

namespace motte::inline host {
namespace {

Bytes ReadVideo(const std::string& path) {
  for (const std::string& root : {Roots::persistent, Package::storageFolder()}) {
    const std::string file = Path::Join(root, path);
    if (Path::StaysInside(path) && Files::IsFile(file)) return Files::Read(file);
  }
  throw Error("There is no such file");
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnCreate() {
  // An earlier Load has already ordered the opening; a second would undo a Play or Stop that came
  // after it.
  if (!fileName.empty() && !_mustOpen) Load(fileName);
}

void VideoPlayer::OnDestroy() {
  Stop();
  _file.reset();
  onResize = onReady = onFirstFrame = onEnd = nullptr;
  onError = nullptr;
}

void VideoPlayer::Load(std::string path) {
  Stop();
  fileName = std::move(path);
  _file.reset();
  _mustOpen = true;
  _isPlaying = autoPlay;
}

// The reader is left alone, so a call during a playing changes nothing. With no file held or
// awaited it stays stopped.
void VideoPlayer::Play() { _isPlaying = _file || _mustOpen; }

void VideoPlayer::Stop() {
  _isPlaying = false;
  _reader.reset();
  if (_sound != 0) Sounds::instance().Stop(std::exchange(_sound, 0));
}

void VideoPlayer::OnFrame() {
  if (std::exchange(_mustOpen, false)) return Open();
  if (_isPlaying) _reader ? Advance() : Begin();
}

void VideoPlayer::Open() {
  bool isResized = false;
  const bool isOpen = Attempt([&] {
    _file = std::make_shared<const Bytes>(ReadVideo(fileName));
    // This reader just proves the file and gives its size; Rewind makes a new one for each
    // playing.
    const TheoraReader video(_file);
    isResized = video.width() != _texture->width() || video.height() != _texture->height();
    if (isResized) _texture->Reset(video.width(), video.height());
  });
  if (isResized) onResize();
  // That callback may have loaded another file.
  if (isOpen && _file) onReady();
}

void VideoPlayer::Begin() {
  if (Attempt([this] { Rewind(); })) onFirstFrame();
}

void VideoPlayer::Advance() {
  // A stall holds the picture back once it has let the sound run dry.
  _shownFor += std::min<double>(Clock::unscaledDeltaTime(), Voice::kSecondsAhead);
  const double frameTime = _reader->frameTime();
  if (_shownFor < frameTime) return;

  bool isOver = false;
  const bool isIntact = Attempt([&] {
    // Overdue frames are all decoded, since later ones build on them, but one is shown. At 0.04
    // seconds a frame, 0.1 seconds take two and leave 0.02.
    for (; _shownFor >= frameTime && !isOver; _shownFor -= frameTime) isOver = !_reader->NextFrame();
    if (isOver && loop) return Rewind();
    Show();
  });
  if (!isIntact || !isOver || loop) return;
  Stop();
  onEnd();
}

void VideoPlayer::Rewind() {
  Stop();
  _reader = std::make_unique<TheoraReader>(_file);
  if (!_reader->NextFrame()) throw Error("It has no frames");
  Show();
  _shownFor = 0;
  // Stop has cleared this, and it is set again only once a first frame is there.
  _isPlaying = true;
  if (_reader->hasSound()) _sound = Sounds::instance().Play({.clip = _file}, sceneObject());
}

void VideoPlayer::Show() {
  // Whoever shows the texture may have unloaded it.
  if (_texture->isDestroyed()) return;
  _reader->Convert(_pixels);
  _texture->Write(0, 0, _reader->width(), _reader->height(), _pixels);
}

bool VideoPlayer::Attempt(const std::function<void()>& work) {
  std::string reason;
  try {
    work();
    return true;
  } catch (const Error& failure) {
    reason = fmt::format("Cannot play the video \"{}\": {}", fileName, failure.message());
  }
  // The clean-up comes before the report, because the callback may load another file, which Stop
  // would keep from playing.
  Stop();
  _file.reset();
  onError ? onError(reason) : Log::Error(reason);
  return false;
}

}  // namespace motte::inline host
