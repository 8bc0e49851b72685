/*
 * Turns the uncompressed samples of a WAV file into 16-bit ones. The constructor walks the chunks
 * up to the data, taking the format on the way, and keeps a view of the whole frames; Read
 * converts from the front of what is left of it. Both views point into the shared bytes, which the
 * reader holds.
 */
#include "host/media/sound/WavReader.h"

#include <bit>

#include "host/assets/Envelope.h"
#include "host/core/Error.h"

namespace motte::inline host {
namespace {

using Envelope::TakeBytes;
using Envelope::TakeNumber;

uint16_t TakeShort(std::string_view& rest) {
  const std::string_view bytes = TakeBytes(rest, 2);
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8U);
}

int16_t FromWhole(std::string_view sample) {
  // Only samples of one byte are unsigned.
  if (sample.size() == 1) return static_cast<int16_t>((static_cast<uint8_t>(sample[0]) - 128) * 256);
  // The lowest byte comes first, so the last two are the highest: the 24-bit sample 56 34 12 gives
  // 0x1234.
  sample.remove_prefix(sample.size() - 2);
  return static_cast<int16_t>(TakeShort(sample));
}

int16_t FromFloat(std::string_view sample) {
  const double level = std::bit_cast<float>(TakeNumber(sample));
  // 0.5 gives 16384 and -1 gives -32768, but 1 would give 32768, one too many for the type.
  return static_cast<int16_t>(std::clamp(RoundToInt(level * 32768), -32768, 32767));
}

}  // namespace

WavReader::WavReader(SharedBytes file) : _file(std::move(file)) {
  std::string_view rest = *_file;
  if (!TakeBytes(rest, 12).ends_with("WAVE")) throw Error("It is not a WAV file");
  for (;;) {
    const std::string_view name = TakeBytes(rest, 4);
    const size_t size = TakeNumber(rest);
    if (name == "data") {
      // A file that was written to a pipe claims more than it has.
      _samples = rest.substr(0, size);
      break;
    }
    // A chunk of odd size is followed by a padding byte: 5 bytes take up 6.
    const std::string_view chunk = TakeBytes(rest, size + size % 2);
    if (name == "fmt ") ReadFormat(chunk);
  }
  // This also meets a file whose data comes before its format, as the loop ends at the data.
  if (_sampleSize == 0) throw Error("Its samples have no format");
  _samples.remove_suffix(_samples.size() % (_sampleSize * channels()));
  _rest = _samples;
}

void WavReader::ReadFormat(std::string_view chunk) {
  constexpr uint16_t kWhole = 1, kFloat = 3, kExtended = 0xFFFE;
  uint16_t coding = TakeShort(chunk);
  const uint16_t channelCount = TakeShort(chunk);
  SetFormat(channelCount, TakeNumber(chunk));
  TakeBytes(chunk, 6);
  const uint16_t bits = TakeShort(chunk);
  if (coding == kExtended) {
    // Passes the extension's size, valid bits and speaker mask, 2 + 2 + 4 bytes, to the identifier
    // that starts with the real coding.
    TakeBytes(chunk, 8);
    coding = TakeShort(chunk);
  }

  _isFloat = coding == kFloat && bits == 32;
  const bool isWhole = coding == kWhole && bits % 8 == 0 && bits >= 8 && bits <= 32;
  if (!_isFloat && !isWhole) throw Error("Its samples are neither plain whole numbers nor 32-bit floats");
  _sampleSize = bits / 8U;
}

size_t WavReader::Read(std::span<int16_t> samples) {
  const size_t count = std::min(samples.size(), _rest.size() / _sampleSize);
  for (int16_t& sample : samples.first(count)) {
    sample = (_isFloat ? FromFloat : FromWhole)(TakeBytes(_rest, _sampleSize));
  }
  return count;
}

}  // namespace motte::inline host
