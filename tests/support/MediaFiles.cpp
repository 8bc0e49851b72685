/*
 * Builds small sound and video files in memory, and measures what the mixer makes of them. The
 * encoders fill an `OggStream`, which sorts its pages into first page, headers and content, and
 * the public functions join these parts in the order that Ogg asks for. On the other side, `Ears`
 * pulls samples from a sound device that mixes in memory and reduces them to peaks and a pitch.
 * Samples there are interleaved, left then right.
 */
#include "support/MediaFiles.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <bit>

#include "host/media/sound/Sounds.h"
#include "support/Frames.h"

namespace motte::test {
namespace {

// Lowest byte first: 22050 is 0x5622, so four bytes of it are 22 56 00 00. A negative number
// arrives in two's complement, and its low bytes are still right.
Bytes LittleEndian(uint64_t number, int size) {
  Bytes bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

// A RIFF chunk. Its size leaves out the zero byte that pads an odd body: "odd" is written with
// size 3 and takes four bytes.
Bytes Chunk(const char* name, const Bytes& body) {
  return name + LittleEndian(body.size(), 4) + body + Bytes(body.size() % 2, '\0');
}

/// One stream of an Ogg file, with a page for each packet.
class OggStream {
 public:
  // The serial number tells the streams of one file apart, so each needs its own.
  explicit OggStream(int serial) { ogg_stream_init(&_state, serial); }
  OggStream(const OggStream&) = delete;
  ~OggStream() { ogg_stream_clear(&_state); }

  // Flushing after each packet ends the page there, so no page mixes headers with content. Vorbis
  // and Theora both start with three header packets: number 0 goes to `first`, 1 and 2 to
  // `headers`, and the rest to `content`. libogg copies the packet, so the caller may reuse its
  // memory.
  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&_state, &packet);
    for (ogg_page page; ogg_stream_flush(&_state, &page) != 0;) {
      Bytes& part = ogg_page_bos(&page) ? first : packet.packetno < 3 ? headers : content;
      part.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  Bytes first, headers, content;

 private:
  ogg_stream_state _state{};
};

// Each libvorbis object is set up on the one before it, info, encoder, then block, and they are
// cleared in reverse.
void EncodeSound(const Tone& tone, OggStream& stream) {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, tone.channels, Tone::kRate, 0.5F);
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) stream.Add(header);

  float** channels = vorbis_analysis_buffer(&encoder, tone.frameCount());
  // Writes the same wave to each channel. With two channels, i = 5 is frame 2 of channel 1.
  for (int i = 0; i < tone.frameCount() * tone.channels; ++i) {
    channels[i % tone.channels][i / tone.channels] = tone.at(i / tone.channels);
  }
  vorbis_analysis_wrote(&encoder, tone.frameCount());
  // A count of zero tells the encoder that the sound is over. Without it the last blocks would not
  // come out, and no packet would be marked as the end.
  vorbis_analysis_wrote(&encoder, 0);
  for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; stream.Add(packet)) {
    vorbis_analysis(&block, &packet);
  }
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// Y, Cb and Cr in video range, where luma runs from 16 to 235 and chroma lies around 128. Pure red
// has luma 0.299 and gives about 81, 90 and 240.
std::array<float, 3> PlaneLevelsOf(Color color) {
  const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
  return {16 + 219 * luma, 128 + 224 * (color.b - luma) / 1.772F, 128 + 224 * (color.r - luma) / 1.402F};
}

// The chroma planes have half the width and height of the luma plane.
void EncodeFrame(th_enc_ctx* encoder, const th_info& info, Color color) {
  std::array<std::vector<uint8_t>, 3> levels;
  th_ycbcr_buffer planes;
  for (size_t i = 0; i < levels.size(); ++i) {
    const int shift = i == 0 ? 0 : 1, width = static_cast<int>(info.frame_width) >> shift;
    const int height = static_cast<int>(info.frame_height) >> shift;
    // The first `resize` fills the rows down to the middle of the picture with the colour, and the
    // second adds only the rows below, in black. For a picture 64 high at offset 16, that is 48
    // coloured rows of luma and 24 of chroma.
    levels[i].resize(size_t{(info.pic_y + info.pic_height / 2) >> shift} * width, RoundToInt(PlaneLevelsOf(color)[i]));
    levels[i].resize(static_cast<size_t>(width) * height, RoundToInt(PlaneLevelsOf(kBlack)[i]));
    planes[i] = {width, height, width, levels[i].data()};
  }
  th_encode_ycbcr_in(encoder, planes);
}

void EncodeVideo(int width, int height, const std::vector<Color>& frames, OggStream& stream) {
  th_info info;
  th_info_init(&info);
  info.pic_width = width;
  info.pic_height = height;
  // The picture is only a part of the coded frame.
  info.pic_x = info.pic_y = 16;
  // Theora codes whole blocks of 16, so the frame is rounded to them with room for the offset: a
  // width of 100 gives 128, and the picture covers columns 16 to 115.
  info.frame_width = width / 16 * 16 + 32;
  info.frame_height = height / 16 * 16 + 32;
  info.fps_numerator = 8;
  info.fps_denominator = 1;
  info.quality = 63;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) stream.Add(packet);
  for (const Color& color : frames) {
    // `color` refers to the element itself, so comparing addresses below finds the last frame even
    // when colours repeat. That frame's packet closes the stream.
    EncodeFrame(encoder, info, color);
    while (th_encode_packetout(encoder, &color == &frames.back(), &packet) > 0) stream.Add(packet);
  }
  th_comment_clear(&comment);
  th_encode_free(encoder);
}

/// Of both speakers together.
size_t SamplesIn(double seconds) {
  // Cuts to whole frames before it multiplies, so the count never splits a left and right pair.
  return static_cast<size_t>(seconds * SoundDevice::kMemoryRate) * SoundDevice::kMemoryChannels;
}

}  // namespace

// `isFloat` needs 32 bits, as the samples are then the bit patterns of floats.
Bytes WavOf(const Tone& tone, int bits, bool isFloat) {
  const int size = bits / 8;
  Bytes samples;
  for (int i = 0; i < tone.frameCount() * tone.channels; ++i) {
    const float level = tone.at(i / tone.channels);
    // Scales to the signed range; eight-bit WAV samples are unsigned and sit around 128. The peak
    // of 0.5 becomes 16384 at 16 bits and 192 at 8 bits, so nothing has to be clipped.
    const int64_t whole = std::llround(std::ldexp(level, bits - 1)) + (bits == 8 ? 128 : 0);
    samples += LittleEndian(isFloat ? std::bit_cast<uint32_t>(level) : whole, size);
  }
  const int frameSize = size * tone.channels, bytesPerSecond = frameSize * Tone::kRate;
  const Bytes format = LittleEndian(isFloat ? 3 : 1, 2) + LittleEndian(tone.channels, 2) +
                       LittleEndian(Tone::kRate, 4) + LittleEndian(bytesPerSecond, 4) + LittleEndian(frameSize, 2) +
                       LittleEndian(bits, 2);
  // The extra chunks make a reader skip what it does not know, with the padding of an odd size,
  // and stop at the end of `data` instead of the end of the file.
  return Chunk("RIFF",
               "WAVE" + Chunk("fmt ", format) + Chunk("note", "odd") + Chunk("data", samples) + Chunk("note", "end"));
}

Bytes OggOf(const Tone& tone) {
  OggStream sound(1);
  EncodeSound(tone, sound);
  return sound.first + sound.headers + sound.content;
}

// The first pages of all streams have to come before any other page. Without a tone the parts of
// `sound` are empty and add nothing.
Bytes VideoOf(int width, int height, const std::vector<Color>& frames, const Tone* tone) {
  OggStream video(1), sound(2);
  EncodeVideo(width, height, frames, video);
  if (tone) EncodeSound(*tone, sound);
  return video.first + sound.first + video.headers + sound.headers + sound.content + video.content;
}

// Binds the device's address, so the device has to outlive this object.
Ears::Ears() : _mix(std::bind_front(&SoundDevice::Mix, &Sounds::instance().MixInMemory())) {}

// Goes in whole frames, so it may mix a little more than asked. Each round mixes only the part
// that it has just appended.
Ears::Heard Ears::Listen(double seconds) const {
  std::vector<float> samples;
  while (samples.size() < SamplesIn(seconds)) {
    RunFrames();
    samples.resize(samples.size() + SamplesIn(kFrameTime));
    _mix(std::span(samples).last(SamplesIn(kFrameTime)));
  }
  return Measure(samples);
}

Ears::Heard Ears::Mix(double seconds) const {
  std::vector<float> samples(SamplesIn(seconds));
  _mix(samples);
  return Measure(samples);
}

// Skips the first frame's worth of samples, so `samples` has to be longer than that.
Ears::Heard Ears::Measure(const std::vector<float>& samples) {
  // The mixer fades into each change.
  const std::span<const float> settled = std::span(samples).subspan(SamplesIn(kFrameTime));
  Heard heard;
  int cycles = 0;
  float last = 0;
  for (size_t i = 0; i + 1 < settled.size(); i += 2) {
    heard.left = std::max(heard.left, settled[i] / Tone::kLevel);
    heard.right = std::max(heard.right, settled[i + 1] / Tone::kLevel);
    // Both speakers together, so that a sound on one side only is counted too.
    const float both = settled[i] + settled[i + 1];
    // Counts upward crossings of zero. Asking for strictly below before and not below now counts a
    // sample of exactly zero once, and silence not at all.
    if (last < 0 && both >= 0) ++cycles;
    last = both;
  }
  heard.volume = std::max(heard.left, heard.right);
  // Cycles divided by the seconds heard: 110 crossings in a quarter of a second are 440 hertz.
  heard.hertz = static_cast<float>(cycles) * SoundDevice::kMemoryChannels * SoundDevice::kMemoryRate /
                static_cast<float>(settled.size());
  return heard;
}

}  // namespace motte::test
