#pragma once

#include <memory>
#include <span>

namespace motte::inline host {

/// Where the mixed sound goes. Voices can exist only while one is open, and only one may be open.
class SoundDevice {
 public:
  /// Samples a second of each channel of a device in memory.
  static constexpr int kMemoryRate = 48000;
  /// Left and right.
  static constexpr int kMemoryChannels = 2;

  // Both give null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  /// A stereo device that mixes only when `Mix` asks.
  static std::unique_ptr<SoundDevice> OpenInMemory();

  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  /// For a device in memory: plays on, into `samples`, left and right in turn. Their count must be even.
  void Mix(std::span<float> samples) const;

 private:
  struct Native;

  explicit SoundDevice(std::unique_ptr<Native> native);
  static std::unique_ptr<SoundDevice> Start(Native native, const int* attributes);

  std::unique_ptr<Native> _native;
};

}  // namespace motte::inline host
