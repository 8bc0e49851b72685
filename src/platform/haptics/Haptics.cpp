#include "platform/haptics/Haptics.h"

#include <array>
#include <vector>

#include "host/device/Device.h"

namespace motte {
namespace {

// Light taps are short; impacts grow with their weight; the notifications are two or three pulses.
constexpr std::array<int64_t, 2> kSelection{0, 8};
constexpr std::array<int64_t, 4> kSuccess{0, 20, 80, 40};
constexpr std::array<int64_t, 4> kWarning{0, 40, 100, 30};
constexpr std::array<int64_t, 6> kFailure{0, 40, 60, 40, 60, 60};
constexpr std::array<int64_t, 2> kLightImpact{0, 15};
constexpr std::array<int64_t, 2> kMediumImpact{0, 30};
constexpr std::array<int64_t, 2> kHeavyImpact{0, 55};
constexpr std::array<int64_t, 2> kRigidImpact{0, 10};
constexpr std::array<int64_t, 2> kSoftImpact{0, 45};

constexpr std::array<std::span<const int64_t>, 9> kPatterns{
    kSelection, kSuccess, kWarning, kFailure, kLightImpact, kMediumImpact, kHeavyImpact, kRigidImpact, kSoftImpact};

/// Tells the device's side to play the pattern once.
constexpr int kNoRepeat = -1;

}  // namespace

std::span<const int64_t> Haptics::PatternOf(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kPatterns.size())) return {};
  return kPatterns[static_cast<size_t>(kind)];
}

void Haptics::Haptic(int kind) {
  const std::span<const int64_t> pattern = PatternOf(kind);
  if (pattern.empty()) return;
  CallIfPresent(Device::FindClass(Device::kHelperClass), "Vibrate", std::vector(pattern.begin(), pattern.end()),
                kNoRepeat);
}

}  // namespace motte
