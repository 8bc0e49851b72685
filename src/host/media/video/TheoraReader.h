#pragma once

#include <vector>

#include "host/media/sound/ClipReader.h"

namespace motte::inline host {

/// Decodes the Theora stream of an Ogg file, frame by frame.
class TheoraReader {
 public:
  /// Throws `Error` when the file holds no video that can be shown.
  explicit TheoraReader(SharedBytes file);
  TheoraReader(const TheoraReader&) = delete;
  TheoraReader& operator=(const TheoraReader&) = delete;
  ~TheoraReader();

  int width() const;
  int height() const;
  /// How long each frame is shown, in seconds.
  double frameTime() const;
  /// Whether the file has a Vorbis stream too.
  bool hasSound() const { return _hasSound; }

  /// Goes to the next frame, which at first is the first. False at the end. Throws `Error` for a file that is damaged
  /// or cut short.
  bool NextFrame();
  /// Gives that frame with four bytes a pixel, row after row from the bottom.
  void Convert(std::vector<uint8_t>& pixels) const;

 private:
  struct Native;

  bool NextPage();
  /// False at the end of the stream.
  bool PeekPacket();
  void FindStreams();
  void ReadHeaders();

  SharedBytes _file;
  /// What the decoder has not been given yet.
  std::string_view _rest;
  std::unique_ptr<Native> _native;
  bool _hasSound = false;
};

}  // namespace motte::inline host
