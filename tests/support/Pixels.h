#pragma once

#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Screen.h"
#include "support/Testing.h"

namespace motte::inline host {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace motte::inline host

namespace motte::test {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kMagenta{1, 0, 1, 1};

/// The drawing tests' references. The tour's are in its folder beside them, sample/pictures.
extern const std::string kReferencePictures;

/// Runs one frame and gives its picture; (0, 0) is the bottom left. The picture is also checked against its reference,
/// which is named after the test and numbered from its second frame on: tests/pictures/Suite.Test.png,
/// Suite.Test.2.png, ...
Image DrawFrame();

/// Where a picture that differs from its reference is left: the build's folder "pictures".
extern const std::string kFailedPictures;

/// Adds a failure unless the picture matches the reference file within the tolerance of the picture tests. A picture
/// that does not match is saved in `failed` under the reference's name, beside NAME.marks.png with its differences
/// marked. With the variable MOTTE_REWRITE_PICTURES set, the picture becomes the reference instead.
void ExpectPicture(const Image& image, const std::string& reference, const std::string& failed = kFailedPictures);

/// Sizes the screen, and makes a camera that clears to black and has one unit a pixel, with the origin in the middle.
Handle<Camera> MakePixelCamera(int screenWidth, int screenHeight);
Ref<Texture> SolidTexture(Color color, int width = 4, int height = 4);
/// A new object with a quad of its own over `area`, drawn with the material; 16 by 16 pixels under `MakePixelCamera`.
Handle<MeshRenderer> AddQuad(Ref<Material> material, Vector3 position = {}, Rect area = {-8, -8, 16, 16});
/// The quad's own mesh.
Mesh& MeshOf(const Handle<MeshRenderer>& renderer);

/// Whether every channel is within `tolerance` steps of 255.
bool IsClose(Pixel pixel, Color color, int tolerance = 3);
int CountPixels(const Image& image, Color color, int tolerance = 3);
/// The smallest rectangle around the pixels that differ from `background`; all zeros when there are none.
Rect InkBounds(const Image& image, Color background = kBlack);

/// `EXPECT_THAT(image.at(3, 4), IsColor(kRed))`
MATCHER_P(IsColor, color, "is near " + PrintToString(Pixel::Of(color))) { return IsClose(arg, color); }

}  // namespace motte::test
