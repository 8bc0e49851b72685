/*
 * Reads a WAV file's samples in order, and rewinds by setting the unread view back to the full
 * one, with nothing parsed again.
 */
#pragma once

#include "host/media/sound/ClipReader.h"

namespace motte::inline host {

class WavReader final : public ClipReader {
 public:
  explicit WavReader(SharedBytes file);

  size_t Read(std::span<int16_t> samples) override;
  void Rewind() override { _rest = _samples; }

 private:
  void ReadFormat(std::string_view chunk);

  SharedBytes _file;
  std::string_view _samples, _rest;
  /// In bytes.
  size_t _sampleSize = 0;
  bool _isFloat = false;
};

}  // namespace motte::inline host
