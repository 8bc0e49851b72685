#pragma once

namespace motte::inline host {

// clang-format off
/// Scripts pass these as numbers, so the order is fixed.
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Makes the back eases swing out by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158F;

/// The share of the way that is done at share `t` of the time: exactly 0 at 0 and 1 at 1. `overshoot` shapes the back
/// eases and is the amplitude of the elastic ones, whose `period` is a share of the time (0 for the usual one). Unset,
/// like any unknown number, is OutQuad.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace motte::inline host
