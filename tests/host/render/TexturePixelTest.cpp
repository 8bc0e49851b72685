#include <cstring>

#include "host/render/FramePainter.h"
#include "host/render/Material.h"
#include "support/Frames.h"
#include "support/Pixels.h"

namespace motte::test {
namespace {

/// Every pixel that `ReadPixel` gives is the one of `ReadPixels`, and a place outside is refused.
void ExpectPixelsOf(Texture& texture) {
  const Image whole = texture.ReadPixels();
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) EXPECT_EQ(texture.ReadPixel(x, y), whole.at(x, y)) << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {texture.width(), 0}, {0, texture.height()}}) {
    EXPECT_THROW(texture.ReadPixel(x, y), Error) << x << ", " << y;
  }
}

// One pixel is read as the whole texture would give it, in each format: bytes, alpha, half floats clamped, zeros that
// were never written, and what the device drew.
TEST(TexturePixelTest, OnePixelIsTheOneOfTheWholePicture) {
  Image picture(3, 2);
  for (int i = 0; i < 6; ++i) picture.data()[i] = {static_cast<uint8_t>(40 * i), 7, static_cast<uint8_t>(255 - i), 9};
  const auto colours = New<Texture>(picture);
  ExpectPixelsOf(*colours);
  EXPECT_EQ(colours->ReadPixel(2, 1), (Pixel{200, 7, 250, 9}));

  const auto alpha = New<Texture>(2, 2, TextureFormat::Alpha);
  const uint8_t levels[] = {0, 80, 160, 255};
  alpha->Write(0, 0, 2, 2, levels);
  ExpectPixelsOf(*alpha);

  // (2, 0.5, 0.25, 1) and (-1, 0, 3, 0.5).
  const uint16_t halves[] = {0x4000, 0x3800, 0x3400, 0x3C00, 0xBC00, 0x0000, 0x4200, 0x3800};
  std::vector<uint8_t> bytes(sizeof halves);
  std::memcpy(bytes.data(), halves, bytes.size());
  const Ref<Texture> floats = Texture::FromHalfFloats("bones", 2, 1, bytes);
  ExpectPixelsOf(*floats);
  EXPECT_EQ(floats->ReadPixel(1, 0), (Pixel{0, 0, 255, 128}));

  ExpectPixelsOf(*New<Texture>(2, 3));
  ExpectPixelsOf(*New<Texture>(2, 1, TextureFormat::Alpha));

  MakePixelCamera(32, 24);
  const auto red = Material::Create("Unlit/Transparent");
  red->SetMainColor(kRed);
  AddQuad(red, {-4, 0, 0});
  RunFrames();
  RenderTexture& screen = FramePainter::instance().screen();
  ExpectPixelsOf(screen);
  EXPECT_THAT(screen.ReadPixel(12, 12), IsColor(kRed));
  EXPECT_THAT(screen.ReadPixel(30, 12), IsColor(kBlack));
}

}  // namespace
}  // namespace motte::test
