/*
 * Turns a width and a height fraction into a screen resolution. One shared record holds the
 * fractions in use, their lower bound and the full size they apply to. Each scaling first decides
 * whether that full size still holds, then clamps the fractions and sets the rounded resolution if
 * it differs from the current one.
 */
#include "host/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

#include "host/core/Object.h"
#include "host/render/Screen.h"

namespace motte::inline host {
namespace {

struct Scaling {
  float width = 1, height = 1, minimum = 0.5F;
  /// The resolution at full scale; set while scaled.
  int fullWidth = 0, fullHeight = 0;
};

Scaling& State() { return Singleton<Scaling>(); }

// At least one pixel: 1080 at 0.33 is 356.4, which gives 356.
int Scaled(int full, float scale) { return std::max(1, static_cast<int>(std::lround(full * scale))); }

}  // namespace

void DynamicResolution::ScaleResolution(float widthScale, float heightScale) {
  Scaling& state = State();
  const auto bound = [&](float scale) { return std::isnan(scale) ? 1.0F : std::clamp(scale, state.minimum, 1.0F); };
  const bool wasFull = state.width == 1 && state.height == 1;
  // Someone else may have chosen a resolution since the last scaling: that is the new full size.
  if (wasFull || Screen::width() != Scaled(state.fullWidth, state.width) ||
      Screen::height() != Scaled(state.fullHeight, state.height)) {
    // With a full width of 1920 at 0.5, a screen still 960 wide keeps 1920, so repeated scalings
    // do not compound.
    state.fullWidth = Screen::width();
    state.fullHeight = Screen::height();
  }
  state.width = bound(widthScale);
  state.height = bound(heightScale);
  const int width = Scaled(state.fullWidth, state.width), height = Scaled(state.fullHeight, state.height);
  if (width != Screen::width() || height != Screen::height()) Screen::SetResolution(width, height);
}

float DynamicResolution::widthScaleFactor() { return State().width; }

float DynamicResolution::heightScaleFactor() { return State().height; }

float DynamicResolution::minimumScale() { return State().minimum; }

void DynamicResolution::SetMinimumScale(float scale) {
  State().minimum = std::isnan(scale) ? 0.5F : std::clamp(scale, 0.1F, 1.0F);
  // Clamps the fractions in use again. A lower bound does not bring back a smaller fraction asked
  // for earlier, as the record keeps the clamped one.
  ScaleResolution(State().width, State().height);
}

}  // namespace motte::inline host
