/*
 * Translates between motion numbers and their text names through one table, which the test for
 * attack motions also reads.
 */
#include "siege/battle/SiegeMotionType.h"

#include <array>

namespace motte {
namespace {

// A name's position is its motion's number, so order must follow the enum: "hit" sits at index 6
// because `hit` is 6.
constexpr std::array<std::string_view, kSiegeMotionCount> kNames{
    "stand",    "attack",   "run",      "die",     "win",      "Standup", "hit",
    "attack01", "attack02", "attack03", "readyIn", "readyOut", "stand01", "stand02",
};

}  // namespace

std::string_view MotionName(SiegeMotionType motion) {
  // A negative number wraps to a huge index, so the single upper bound check rejects it too.
  const auto index = static_cast<size_t>(motion);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<SiegeMotionType> ParseMotion(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<SiegeMotionType>(i);
  }
  return std::nullopt;
}

bool IsAttackMotion(SiegeMotionType motion) { return MotionName(motion).find("attack") != std::string_view::npos; }

bool IsStandMotion(SiegeMotionType motion) {
  return motion == SiegeMotionType::stand || motion == SiegeMotionType::stand01 || motion == SiegeMotionType::stand02;
}

}  // namespace motte
