/*
 * Loads half-float textures from raw bytes and checks both ways of reading them: on the CPU before
 * the first draw, and in a shader. Reading on the CPU has to come first, because that copy is gone
 * after the upload.
 */
#include <cstring>

#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// The bits of IEEE 754 halves, four a pixel, as the bytes of a little-endian file.
std::vector<uint8_t> HalfBytes(std::initializer_list<uint16_t> halves) {
  std::vector<uint8_t> bytes(halves.size() * 2);
  // Copies in the machine's own byte order, which is the file's order on a little-endian machine.
  std::memcpy(bytes.data(), std::data(halves), bytes.size());
  return bytes;
}

TEST(HalfFloatTextureTest, ShadersReadTheFloatsAsTheyStandAndTheCpuCopyGoesAfterTheUpload) {
  // (2, 0.5, 0.25, 1) and (-1, 0, 3, 0.5): values outside 0..1 that bytes could not hold.
  const auto texture = Texture::FromHalfFloats(
      "bones", 2, 1, HalfBytes({0x4000, 0x3800, 0x3400, 0x3C00, 0xBC00, 0x0000, 0x4200, 0x3800}));
  EXPECT_EQ(texture->format(), TextureFormat::RgbaHalf);
  EXPECT_EQ(texture->filter, TextureFilter::Point);
  EXPECT_EQ(texture->cpuBytes(), 16U);
  // Read back as bytes, the 2 is cut to 255, while 0.5 and 0.25 round to 128 and 64.
  EXPECT_EQ(texture->ReadPixels().at(0, 0), (Pixel{255, 128, 64, 255}));

  MakePixelCamera(64, 48);
  // Times 0.25 plus 0.25 maps -1..3 onto 0..1, so 2 gives 0.75 and -1 gives 0. Values cut to 0..1
  // on the way would give 0.5 and 0.25 instead.
  const auto material = New<Material>(Shader::Parse("HalfFloats", R"(
uniform sampler2D _Data;
@vertex
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
@fragment
void main() {
  vec4 value = texelFetch(_Data, ivec2(gl_FragCoord.x < 32.0 ? 0 : 1, 0), 0);
  fragColor = vec4(value.rgb * 0.25 + 0.25, 1.0);
})"));
  material->SetTexture(ShaderProperty("_Data"), texture);
  const auto object = SceneObject::Create("Quad");
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  object->AddComponent<MeshHolder>()->mesh()->SetQuad({-32, -24, 64, 48});
  const Image picture = DrawFrame();

  EXPECT_THAT(picture.at(10, 10), IsColor(Color{0.75F, 0.375F, 0.3125F, 1}));
  EXPECT_THAT(picture.at(50, 10), IsColor(Color{0, 0.25F, 1, 1}));
  EXPECT_EQ(texture->cpuBytes(), 0U);
  EXPECT_THROW(texture->ReadPixels(), Error);
  // The CPU copy is gone by now, so the next frame has to show the texture without another upload.
  const int64_t uploads = Drawing::counts().textureUploads;
  EXPECT_EQ(DrawFrame().at(50, 10), picture.at(50, 10));
  EXPECT_EQ(Drawing::counts().textureUploads, uploads);
}

TEST(HalfFloatTextureTest, AnyByteCountButWidthTimesHeightTimesEightIsRefused) {
  // Two pixels of four halves need 16 bytes; none, one less, one more and double are tried.
  for (const size_t count : {0, 15, 17, 32}) {
    const std::vector<uint8_t> bytes(count);
    EXPECT_THROW(Texture::FromHalfFloats("wrong", 2, 1, bytes), Error) << count;
  }
  Script script;
  // The pair \0\60 is 0x3C00 with the low byte first, which is 1; eight pairs fill the two pixels.
  script.Run(R"(
    local texture = Host.Texture.FromHalfFloats("bones", 1, 2, string.rep("\0\60", 8))
    expect(texture.width, 1)
    expect(texture.height, 2)
    expect(texture.filter, Host.TextureFilter.Point)
    expect(texture:GetPixel(0, 1).a, 1)
    fails("needs 16 bytes, not 15", Host.Texture.FromHalfFloats, "bones", 1, 2, string.rep("\0", 15))
  )");
}

}  // namespace
}  // namespace motte::test
