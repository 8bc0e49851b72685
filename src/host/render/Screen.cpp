/*
 * Keeps the display's size, the resolution that follows it, the orientation and the sleep setting
 * in one shared state. Choosing a resolution records it together with the display of that moment,
 * and later display sizes are scaled by the proportion of that pair. Changes of size go through
 * `UpdateResolution`, which raises `resized` only when the result differs.
 */
#include "host/render/Screen.h"

#include "host/render/FramePainter.h"

namespace motte::inline host {
namespace {

struct Sides {
  int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;

  bool operator==(const Sides&) const = default;
  Sides swapped() const { return {height, width}; }
};

struct ScreenState {
  Sides display, resolution;
  /// The two as they were when the resolution was chosen, so that their proportion never drifts.
  Sides chosenDisplay, chosenResolution;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  /// One bit an orientation.
  unsigned allowedRotations = ~0U;
  bool neverSleeps = false;
  Signal<> resized;
};

ScreenState& State() { return Singleton<ScreenState>(); }

// Relies on the order of the enum, in which the landscape orientations come last.
bool IsLandscape(ScreenOrientation orientation) { return orientation >= ScreenOrientation::LandscapeLeft; }

void Check(ScreenOrientation orientation) {
  if (orientation < ScreenOrientation::Portrait || orientation > ScreenOrientation::LandscapeRight) {
    throw Error("There is no such screen orientation");
  }
}

unsigned BitOf(ScreenOrientation orientation) {
  // Checked first, so that a number outside the enum never becomes a shift.
  Check(orientation);
  return 1U << static_cast<int>(orientation);
}

void UpdateResolution() {
  ScreenState& state = State();
  const auto follow = [&](int Sides::* side) {
    // If 540x960 was chosen on a display of 1080x1920, the shares are 0.5, and a display of
    // 1200x1920 gives 600x960. The clamp keeps a tiny side from rounding to 0.
    const double share = static_cast<double>(state.chosenResolution.*side) / state.chosenDisplay.*side;
    return std::clamp(RoundToInt(state.display.*side * share), 1, Image::kMaxSide);
  };
  const Sides resolution{follow(&Sides::width), follow(&Sides::height)};
  // The new size is stored before the signal, so listeners that ask for the width or height get
  // the new one.
  if (std::exchange(state.resolution, resolution) != resolution) state.resized();
}

}  // namespace

int Screen::width() { return State().resolution.width; }

int Screen::height() { return State().resolution.height; }

void Screen::SetResolution(int width, int height) {
  Image::CheckSize(width, height);
  State().chosenDisplay = State().display;
  State().chosenResolution = {width, height};
  UpdateResolution();
}

Signal<>& Screen::resized() { return State().resized; }

int Screen::displayWidth() { return State().display.width; }

int Screen::displayHeight() { return State().display.height; }

void Screen::SetDisplaySize(int width, int height) {
  Image::CheckSize(width, height);
  ScreenState& state = State();
  state.display = {width, height};
  // An orientation that already fits is kept, so LandscapeRight stays on a wide display. A square
  // display counts as portrait. When the orientation flips, the chosen pair turns with it: 540x960
  // on 1080x1920 becomes 960x540 on 1920x1080, with the same shares.
  if (IsLandscape(state.orientation) != (width > height)) {
    state.orientation = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    state.chosenDisplay = state.chosenDisplay.swapped();
    state.chosenResolution = state.chosenResolution.swapped();
  }
  UpdateResolution();
}

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  Check(orientation);
  ScreenState& state = State();
  // A half turn, such as from LandscapeLeft to LandscapeRight, stores the orientation but leaves
  // the sides as they are.
  if (IsLandscape(std::exchange(state.orientation, orientation)) == IsLandscape(orientation)) return;
  // `resolution` is not turned here, so that `UpdateResolution` can compare the old one with the
  // new and raise `resized`.
  for (Sides* sides : {&state.display, &state.chosenDisplay, &state.chosenResolution}) *sides = sides->swapped();
  UpdateResolution();
}

bool Screen::IsRotationAllowed(ScreenOrientation orientation) {
  return (State().allowedRotations & BitOf(orientation)) != 0;
}

void Screen::AllowRotation(ScreenOrientation orientation, bool allowed) {
  unsigned& bits = State().allowedRotations;
  bits = allowed ? bits | BitOf(orientation) : bits & ~BitOf(orientation);
}

bool Screen::neverSleeps() { return State().neverSleeps; }

void Screen::SetNeverSleeps(bool never) { State().neverSleeps = never; }

void Screen::Reset() {
  ScreenState& state = State();
  // Set directly, so `resized` is not raised; its listeners stay connected.
  state.display = state.resolution = state.chosenDisplay = state.chosenResolution = {};
  state.orientation = ScreenOrientation::Portrait;
  state.allowedRotations = ~0U;
  state.neverSleeps = false;
}

Image Screen::ReadPixels() {
  const Ref<RenderTexture> screen = &FramePainter::instance().screen();
  Image image = screen->ReadPixels();
  // Makes the image opaque, whatever alpha the drawing left in the screen's texture.
  for (Pixel& pixel : std::span(image.data(), static_cast<size_t>(image.width()) * image.height())) pixel.a = 255;
  return image;
}

void Screen::Capture(std::string path) { FramePainter::instance().Capture(std::move(path)); }

}  // namespace motte::inline host
