// It finds what damage does. Ogg page checksums are left wrong, which keeps it out of the codec libraries: Debian 12's
// libvorbis divides by zero on a file that is crafted with true ones.

#include "host/assets/Envelope.h"
#include "host/core/Error.h"
#include "host/media/sound/SoundBank.h"
#include "host/media/video/TheoraReader.h"

namespace {

using namespace motte;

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
  const auto input = std::make_shared<const Bytes>(reinterpret_cast<const char*>(data), size);
  for (const auto read : {ReadBank, ReadClip, ReadVideo}) {
    try {
      read(input);
    } catch (const Error&) {
      // A refusal is a sound answer.
    }
  }
  return 0;
}
