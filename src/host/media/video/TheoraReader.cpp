/*
 * Decodes the Theora stream of an Ogg file in memory with libogg and libtheora. NextPage cuts the
 * bytes into pages, PeekPacket feeds these to the one chosen stream until it has a whole packet,
 * and the packets go to the decoder. The constructor must find the stream and read its headers
 * before it can check the sizes and allocate the decoder; from then on NextFrame decodes a packet
 * and Convert turns the current picture into pixels.
 */
#include "host/media/video/TheoraReader.h"

#include <theora/theoradec.h>

#include "host/core/Error.h"
#include "host/render/Image.h"

namespace motte::inline host {
namespace {

constexpr double kMostFramesPerSecond = 240;

/// From the studio range of BT.601, in fixed point.
void PutPixel(int luma, int blue, int red, uint8_t* pixel) {
  const auto channel = [](int scaled) { return static_cast<uint8_t>(std::clamp(scaled >> 8, 0, 255)); };
  // With 8 bits of fraction, 298 stretches the luma range 16 to 235 over 0 to 255, and 128 rounds.
  // Luma 235 without colour gives 298 * 219 + 128 = 65390, which shifts down to 255.
  const int grey = 298 * (luma - 16) + 128;
  pixel[0] = channel(grey + 409 * (red - 128));
  pixel[1] = channel(grey - 100 * (blue - 128) - 208 * (red - 128));
  pixel[2] = channel(grey + 516 * (blue - 128));
  pixel[3] = 255;
}

const uint8_t* RowOf(const th_img_plane& plane, int row) { return plane.data + ptrdiff_t{row} * plane.stride; }

}  // namespace

// Owns the C state of both libraries. All of it starts zeroed or null, so the destructor can also
// run when the reader's constructor throws halfway, with no stream, setup or decoder yet.
struct TheoraReader::Native {
  Native() {
    ogg_sync_init(&pages);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;
  ~Native() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&pages);
  }

  ogg_sync_state pages{};
  ogg_page page{};
  ogg_stream_state stream{};
  ogg_packet packet{};
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

TheoraReader::TheoraReader(SharedBytes file)
    : _file(std::move(file)), _rest(*_file), _native(std::make_unique<Native>()) {
  FindStreams();
  ReadHeaders();
  const th_info& info = _native->info;
  // The decoder works on the full frame, of which the picture is the part that is shown, so both
  // sizes are checked.
  Image::CheckSize(static_cast<int>(info.frame_width), static_cast<int>(info.frame_height));
  Image::CheckSize(width(), height());
  // This also bounds the catching up in VideoPlayer::Advance, where a stall of one second costs
  // about 240 frames at most.
  if (frameTime() < 1 / kMostFramesPerSecond) throw Error("It has too many frames a second");
  _native->decoder = th_decode_alloc(&info, _native->setup);
  if (!_native->decoder) throw Error("Its headers are incomplete");
}

TheoraReader::~TheoraReader() = default;

int TheoraReader::width() const { return static_cast<int>(_native->info.pic_width); }

int TheoraReader::height() const { return static_cast<int>(_native->info.pic_height); }

double TheoraReader::frameTime() const {
  return static_cast<double>(_native->info.fps_denominator) / _native->info.fps_numerator;
}

bool TheoraReader::NextPage() {
  constexpr size_t kPieceSize = 16384;
  for (;;) {
    const int found = ogg_sync_pageout(&_native->pages, &_native->page);
    if (found > 0) return true;
    // It has skipped something that is no page.
    if (found < 0) continue;
    if (_rest.empty()) return false;
    const size_t size = _rest.copy(ogg_sync_buffer(&_native->pages, kPieceSize), kPieceSize);
    ogg_sync_wrote(&_native->pages, static_cast<long>(size));
    _rest.remove_prefix(size);
  }
}

// The packet stays in the stream until the caller takes it out. Running out of pages before the
// stream's own last page counts as a cut file, not as an end.
bool TheoraReader::PeekPacket() {
  for (;;) {
    const int found = ogg_stream_packetpeek(&_native->stream, &_native->packet);
    if (found < 0) throw Error("A part of it is damaged");
    if (found > 0) return true;
    if (ogg_stream_eos(&_native->stream)) return false;
    if (!NextPage()) throw Error("It is cut short");
    // It refuses the pages of other streams.
    ogg_stream_pagein(&_native->stream, &_native->page);
  }
}

void TheoraReader::FindStreams() {
  ogg_page& page = _native->page;
  bool hasVideo = false;
  // The first page of every stream comes before all other pages.
  while (NextPage()) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    // A second Theora stream is passed over, as the exchange then gives true and the first one
    // stays set up.
    if (body.starts_with("\x80theora") && !std::exchange(hasVideo, true)) {
      ogg_stream_init(&_native->stream, ogg_page_serialno(&page));
    }
    // This comes before the break because the page that ends the loop may already hold the video's
    // next headers, and it would be lost otherwise.
    if (hasVideo) ogg_stream_pagein(&_native->stream, &page);
    if (!ogg_page_bos(&page)) break;
    _hasSound = _hasSound || body.starts_with("\x01vorbis");
  }
  if (!hasVideo) throw Error("It holds no Theora video");
}

void TheoraReader::ReadHeaders() {
  constexpr int kHeaderCount = 3;
  for (int i = 0; i < kHeaderCount; ++i) {
    if (!PeekPacket() ||
        th_decode_headerin(&_native->info, &_native->comment, &_native->setup, &_native->packet) <= 0) {
      throw Error("Its headers are damaged");
    }
    // Without this the next turn would peek at the same header again.
    ogg_stream_packetout(&_native->stream, nullptr);
  }
}

bool TheoraReader::NextFrame() {
  if (!PeekPacket()) return false;
  ogg_stream_packetout(&_native->stream, &_native->packet);
  // A repeated frame gives a positive result and leaves the picture as it was, so it still counts
  // as a frame.
  if (th_decode_packetin(_native->decoder, &_native->packet, nullptr) < 0) throw Error("A frame of it is damaged");
  return true;
}

void TheoraReader::Convert(std::vector<uint8_t>& pixels) const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_native->decoder, planes);
  // The colour planes may have half the columns, and half the rows.
  const int columnShift = planes[1].width < planes[0].width ? 1 : 0;
  const int rowShift = planes[1].height < planes[0].height ? 1 : 0;
  const int left = static_cast<int>(_native->info.pic_x), right = left + width();
  const int top = static_cast<int>(_native->info.pic_y);

  pixels.resize(size_t{4} * width() * height());
  uint8_t* pixel = pixels.data();
  // The decoder's rows run downwards, so the last comes first: with top 8 and height 240, y goes
  // from 247 to 8. Where the colour has half the rows, luma rows 247 and 246 share colour row 123.
  for (int y = top + height() - 1; y >= top; --y) {
    const uint8_t* luma = RowOf(planes[0], y);
    const uint8_t* blue = RowOf(planes[1], y >> rowShift);
    const uint8_t* red = RowOf(planes[2], y >> rowShift);
    for (int x = left; x < right; ++x, pixel += 4) {
      PutPixel(luma[x], blue[x >> columnShift], red[x >> columnShift], pixel);
    }
  }
}

}  // namespace motte::inline host
