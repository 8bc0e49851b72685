#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace motte {

/// What a battle figure plays. Each name is, letter for letter, the name of the clip or state that plays it.
enum class SiegeMotionType : int32_t {
  stand = 0,
  attack = 1,
  run = 2,
  die = 3,
  win = 4,
  Standup = 5,
  hit = 6,
  attack01 = 7,
  attack02 = 8,
  attack03 = 9,
  readyIn = 10,
  readyOut = 11,
  stand01 = 12,
  stand02 = 13,
};

inline constexpr int kSiegeMotionCount = 14;

/// The name of a motion; empty for a number that names none.
std::string_view MotionName(SiegeMotionType motion);
/// The motion of exactly that name, case included; none for any other text.
std::optional<SiegeMotionType> ParseMotion(std::string_view name);
/// Whether its name holds "attack".
bool IsAttackMotion(SiegeMotionType motion);
/// `stand`, `stand01` and `stand02`.
bool IsStandMotion(SiegeMotionType motion);

}  // namespace motte
