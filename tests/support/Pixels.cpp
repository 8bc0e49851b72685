/*
 * Draws frames in tests and holds them against reference pictures on disk. Before `main` runs,
 * static initialisers set the driver's environment and add a listener that restarts the picture
 * count with each test. `DrawFrame` takes the next reference name from that count and passes the
 * picture to `ExpectPicture`, which compares it, or rewrites the reference on request. The other
 * functions set up simple scenes and look at single pixels.
 */
#include "support/Pixels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "PictureDiff.h"
#include "host/files/Files.h"
#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

// GoogleTest finds this by the namespace of `Pixel` and uses it in failure messages. Opaque red
// prints as #FF0000FF.
void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace motte::inline host

namespace motte::test {
namespace {

// Tests draw on the software rasteriser, and without the driver's own threads: it is not built for ThreadSanitizer, and
// tests already run side by side. Its vectors are as wide on every processor, so that it draws the same pictures on
// every machine. Programs that the tests start inherit this.
[[maybe_unused]] const bool kDriverIsSingleThreaded = [] {
  // The final 0 leaves a variable alone that is already set, so a caller can choose otherwise.
  setenv("LIBGL_ALWAYS_SOFTWARE", "true", 0);
  setenv("GALLIUM_DRIVER", "llvmpipe", 0);
  setenv("LP_NATIVE_VECTOR_WIDTH", "128", 0);
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

/// Counts the pictures that the running test has drawn.
class PictureCount : public EmptyTestEventListener {
 public:
  static int Next() { return ++_count; }

 private:
  void OnTestStart(const TestInfo&) override { _count = 0; }

  static inline int _count = 0;
};

[[maybe_unused]] const bool kPicturesAreCounted = [] {
  // The list of listeners takes ownership, so nothing here deletes the object.
  UnitTest::GetInstance()->listeners().Append(new PictureCount);
  return true;
}();

/// tests/pictures/Suite.Test.png for a test's first picture, Suite.Test.2.png for its second...
std::string NextReference() {
  // There is only a current test while one runs, so pictures cannot be named outside a test.
  const TestInfo& test = *UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
  // Parameterised tests have slashes in their names, which would be read as folders:
  // All/Suite.Draws/0 becomes All-Suite.Draws-0.
  std::ranges::replace(name, '/', '-');
  const int number = PictureCount::Next();
  if (number > 1) name += fmt::format(".{}", number);
  return fmt::format("{}/{}.png", kReferencePictures, name);
}

}  // namespace

const std::string kReferencePictures = MOTTE_REFERENCE_PICTURES, kFailedPictures = MOTTE_FAILED_PICTURES;

// Each call uses up a number, whether or not the picture matches, so adding a call in the middle
// of a test renames the references of those after it.
Image DrawFrame() {
  RunFrames();
  Image image = Screen::ReadPixels();
  ExpectPicture(image, NextReference());
  return image;
}

void ExpectPicture(const Image& image, const std::string& reference, const std::string& failed) {
  namespace fs = std::filesystem;
  const std::string drawn = image.EncodePng();
  // Only the variable's presence counts; even an empty value rewrites.
  if (std::getenv("MOTTE_REWRITE_PICTURES") != nullptr) return Files::Write(reference, drawn);

  const std::optional<std::string> expected = Files::ReadIfPresent(reference);
  if (!expected) {
    ADD_FAILURE() << "There is no picture " << reference << ". After a change that is meant, run: make pictures";
    return;
  }
  // The drawn picture is decoded from its own PNG, so both sides have gone through the same
  // format.
  const pictures::PictureDiff diff =
      pictures::PictureDiff::Of(pictures::Picture::Decode(*expected), pictures::Picture::Decode(drawn));
  if (diff.Matches()) return;

  const fs::path kept = fs::path(failed) / fs::path(reference).filename();
  Files::Write(kept, drawn);
  if (!diff.marks().channels.empty()) {
    // Works on a copy of the path and replaces only the last extension: Suite.Test.2.png gives
    // Suite.Test.2.marks.png.
    Files::Write(fs::path(kept).replace_extension(".marks.png"), diff.marks().EncodePng());
  }
  ADD_FAILURE() << "The picture differs from " << reference << ": " << diff.Describe() << ". It is drawn in "
                << kept.string() << ", its differences in magenta beside it. After a change that is meant, run: "
                << "make pictures";
}

Handle<Camera> MakePixelCamera(int screenWidth, int screenHeight) {
  Screen::SetDisplaySize(screenWidth, screenHeight);
  const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  // Half the height, because the size counts from the middle: a screen of 400 shows y from -200 to
  // 200, one unit a pixel.
  camera->orthographicSize = static_cast<float>(screenHeight) / 2;
  // A negative near plane keeps objects at the camera's own depth in view, and those behind it.
  camera->nearClip = -100;
  camera->farClip = 100;
  return camera;
}

Handle<MeshRenderer> AddQuad(Ref<Material> material, Vector3 position, Rect area) {
  const auto object = SceneObject::Create("Quad");
  object->transform().SetPosition(position);
  const auto renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  object->AddComponent<MeshHolder>()->mesh()->SetQuad(area);
  return renderer;
}

Mesh& MeshOf(const Handle<MeshRenderer>& renderer) { return *renderer->GetComponent<MeshHolder>()->mesh(); }

Ref<Texture> SolidTexture(Color color, int width, int height) {
  return New<Texture>(Image(width, height, Pixel::Of(color)));
}

// The worst channel decides, alpha included. With a tolerance of 3, a channel at 252 still passes
// for 255, and 251 does not.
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
  // The bounds start inside out, so the first pixel found sets them all. `right` and `top` lie one
  // past the last pixel: a lone pixel at (3, 4) gives {3, 4, 1, 1}.
  int left = image.width(), bottom = image.height(), right = 0, top = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsClose(image.at(x, y), background)) continue;
      left = std::min(left, x);
      bottom = std::min(bottom, y);
      right = std::max(right, x + 1);
      // Needs no `max`, since the rows are visited in rising order.
      top = y + 1;
    }
  }
  // A pixel that counts makes `right` at least 1, so 0 means that none was found.
  if (right == 0) return {};
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
          static_cast<float>(top - bottom)};
}

}  // namespace motte::test
