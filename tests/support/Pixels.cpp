#include "support/Pixels.h"

#include <fmt/format.h>

#include <cstdlib>

#include "host/files/Files.h"
#include "host/scene/SceneObject.h"

/// SDL opens the desktop's message bus and never shuts its library down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace motte::inline host {

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace motte::inline host

namespace motte::test {
namespace {

// Tests draw on the software rasteriser, and without the driver's own threads: it is not built for ThreadSanitizer, and
// tests already run side by side. Programs that the tests start inherit this.
[[maybe_unused]] const bool kDriverIsSingleThreaded = [] {
  setenv("LIBGL_ALWAYS_SOFTWARE", "true", 0);
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

}  // namespace

Image DrawFrame() {
  RunFrames();
  Image image = Screen::ReadPixels();
  if (const char* folder = std::getenv("MOTTE_PICTURES")) {
    const TestInfo& test = *UnitTest::GetInstance()->current_test_info();
    Files::Write(fmt::format("{}/{}.{}.png", folder, test.test_suite_name(), test.name()), image.EncodePng());
  }
  return image;
}

Handle<Camera> MakePixelCamera(int screenWidth, int screenHeight) {
  Screen::SetDisplaySize(screenWidth, screenHeight);
  const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = static_cast<float>(screenHeight) / 2;
  camera->nearClip = -100;
  camera->farClip = 100;
  return camera;
}

Ref<Texture> SolidTexture(Color color, int width, int height) {
  return New<Texture>(Image(width, height, Pixel::Of(color)));
}

bool IsClose(Pixel pixel, Color color, int tolerance) {
  const Pixel other = Pixel::Of(color);
  return std::max({std::abs(pixel.r - other.r), std::abs(pixel.g - other.g), std::abs(pixel.b - other.b),
                   std::abs(pixel.a - other.a)}) <= tolerance;
}

int CountPixels(const Image& image, Color color, int tolerance) {
  const std::span pixels(image.data(), static_cast<size_t>(image.width()) * image.height());
  return static_cast<int>(std::ranges::count_if(pixels, [&](Pixel pixel) { return IsClose(pixel, color, tolerance); }));
}

Rect InkBounds(const Image& image, Color background) {
  int left = image.width(), bottom = image.height(), right = 0, top = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsClose(image.at(x, y), background)) continue;
      left = std::min(left, x);
      bottom = std::min(bottom, y);
      right = std::max(right, x + 1);
      top = y + 1;
    }
  }
  if (right == 0) return {};
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
          static_cast<float>(top - bottom)};
}

}  // namespace motte::test
