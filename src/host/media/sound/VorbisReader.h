#pragma once

#include "host/media/sound/ClipReader.h"

struct OggVorbis_File;

namespace motte::inline host {

/// Reads the Vorbis stream of an Ogg file, which may hold a video too.
class VorbisReader final : public ClipReader {
 public:
  explicit VorbisReader(SharedBytes file);

  size_t Read(std::span<int16_t> samples) override;
  void Rewind() override;

 private:
  SharedBytes _file;
  int64_t _position = 0;
  /// The decoder could not be set up from the headers. A second try would use its half-made tables, and crash.
  bool _isUnusable = false;
  std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> _decoder;
};

}  // namespace motte::inline host
