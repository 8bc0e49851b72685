/*
 * Feeds one input to the sound bank decoder, the clip reader and the Theora reader in turn. Page
 * checksums are put right first, so that changed bytes get past the Ogg layer. An `Error` is an
 * accepted answer; whatever else escapes ends the fuzzer's run.
 */
#include <ogg/ogg.h>

#include <numeric>

#include "host/assets/Envelope.h"
#include "host/core/Error.h"
#include "host/media/sound/SoundBank.h"
#include "host/media/video/TheoraReader.h"

namespace {

using namespace motte;

/// An Ogg page with a wrong checksum is skipped, so no change to one would reach a decoder without this.
Bytes WithTruePageChecksums(Bytes file) {
  constexpr size_t kFixedHeaderSize = 27;
  for (size_t start = 0; (start = file.find("OggS", start)) != Bytes::npos; ++start) {
    auto* page = reinterpret_cast<uint8_t*>(&file[start]);
    const size_t room = file.size() - start;
    // Later matches have even less room, so the search ends here, while a page that claims too
    // much only skips to the next match.
    if (room < kFixedHeaderSize) break;
    const size_t headerSize = kFixedHeaderSize + page[kFixedHeaderSize - 1];
    if (room < headerSize) continue;
    // The header's last fixed byte counts the segments, and the bytes after it give their sizes.
    // Segments of 255 and 10 make a header of 29 bytes and a body of 265.
    const size_t bodySize = std::accumulate(page + kFixedHeaderSize, page + headerSize, size_t{0});
    if (room < headerSize + bodySize) continue;
    ogg_page whole{page, static_cast<long>(headerSize), page + headerSize, static_cast<long>(bodySize)};
    ogg_page_checksum_set(&whole);
  }
  return file;
}

void ReadBank(const SharedBytes& body) { SoundBank::Decode(Envelope::Seal(SoundBank::kSignature, *body)); }

void ReadClip(const SharedBytes& file) {
  const auto reader = ClipReader::Open(file);
  std::array<int16_t, 4096> samples{};
  for (int piece = 0; piece < 16; ++piece) {
    if (reader->Read(samples) == 0) reader->Rewind();
  }
}

void ReadVideo(const SharedBytes& file) {
  TheoraReader reader(file);
  std::vector<uint8_t> pixels;
  for (int frame = 0; frame < 4 && reader.NextFrame(); ++frame) reader.Convert(pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto input = std::make_shared<const Bytes>(WithTruePageChecksums({reinterpret_cast<const char*>(data), size}));
  for (const auto read : {ReadBank, ReadClip, ReadVideo}) {
    // Caught per reader, so that a refusal by one does not keep the input from the next.
    try {
      read(input);
    } catch (const Error&) {
      // A refusal is a sound answer.
    }
  }
  return 0;
}
