/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit samples with libvorbisfile. The
 * constructor opens the decoder over callbacks that read, seek and tell within the shared bytes,
 * then sets the format that Read delivers. The decoder keeps the address of this object for its
 * callbacks, so the object must stay where it was built.
 */
#include "host/media/sound/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

void Close(OggVorbis_File* decoder) {
  ov_clear(decoder);
  delete decoder;
}

}  // namespace

VorbisReader::VorbisReader(SharedBytes file) : _file(std::move(file)), _decoder(new OggVorbis_File{}, Close) {
  const ov_callbacks fromMemory{
      .read_func =
          [](void* target, size_t size, size_t count, void* source) {
            auto& self = *static_cast<VorbisReader*>(source);
            const size_t copied = self._file->copy(static_cast<char*>(target), size * count, self._position);
            self._position += static_cast<int64_t>(copied);
            return copied / size;
          },
      .seek_func =
          [](void* source, ogg_int64_t offset, int origin) {
            auto& self = *static_cast<VorbisReader*>(source);
            const int64_t size = std::ssize(*self._file);
            const int64_t position = offset + (origin == SEEK_END ? size : origin == SEEK_CUR ? self._position : 0);
            // A position exactly at the end is allowed and reads nothing; one beyond it would make
            // the next copy throw.
            if (position < 0 || position > size) return -1;
            self._position = position;
            return 0;
          },
      .tell_func = [](void* source) -> long { return static_cast<VorbisReader*>(source)->_position; }};
  if (ov_open_callbacks(this, _decoder.get(), nullptr, 0, fromMemory) != 0) throw Error("It holds no Vorbis sound");
  // The format is set once for the whole clip, while the links of a chain may differ in rate and
  // channels.
  if (ov_streams(_decoder.get()) != 1) throw Error("It is a chain of several sounds");
  const vorbis_info& info = *ov_info(_decoder.get(), -1);
  SetFormat(info.channels, info.rate);
}

size_t VorbisReader::Read(std::span<int16_t> samples) {
  if (_isUnusable) return 0;
  constexpr int kIsBigEndian = std::endian::native == std::endian::big, kIsSigned = 1;
  // A hole is a gap that the decoder has stepped over, so it is asked again. Other negative
  // results end the sound with 0 samples.
  long size = OV_HOLE;
  while (size == OV_HOLE) {
    size = ov_read(_decoder.get(), reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                   kIsBigEndian, sizeof(int16_t), kIsSigned, nullptr);
  }
  _isUnusable = size == OV_EBADLINK;
  return size > 0 ? size / sizeof(int16_t) : 0;
}

void VorbisReader::Rewind() {
  if (!_isUnusable) ov_raw_seek(_decoder.get(), 0);
}

}  // namespace motte::inline host
