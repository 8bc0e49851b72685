/*
 * Poses a square with bone matrices read from a texture and checks the picture, then checks script
 * access to weights and bind poses and a light-mapped shader. The fixture ties the quad's bottom
 * and top to different bones, Skinning makes a material that reads the bone texture, and AddModel
 * puts the quad into the scene. Colour and frame are kept per renderer, so models can differ and
 * still share a mesh, a material and a draw call.
 */
#include <cstring>

#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SceneLightmaps.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// An exact 16-bit float of a value that has one.
uint16_t Half(float value) {
  // Zero has an exponent field of 0, which the change of bias below would turn into a negative
  // number.
  if (value == 0) return 0;
  uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  // The exponent's bias is 127 in a 32-bit float and 15 in a 16-bit one. For 4 the field is 129,
  // which gives 17, and the result is 17 << 10 = 0x4400. The new exponent must lie from 1 to 30,
  // as it does for the values used here.
  const auto exponent = static_cast<int>(bits >> 23 & 0xFF) - 127 + 15;
  return static_cast<uint16_t>((bits >> 16 & 0x8000) | (exponent << 10) | (bits >> 13 & 0x3FF));
}

/// Two bones, two frames, three pixels a bone: in frame 0 both stand still; in frame 1 bone 1 has moved by (4, 2). The
/// texture is 8 pixels wide, so frame 1 begins on the first row and ends on the second.
Ref<Texture> BoneTexture() {
  constexpr int kWidth = 8, kHeight = 2;
  std::vector<float> values(kWidth * kHeight * 4);
  const auto putBone = [&](int pixel, Vector3 move) {
    // Each pixel is one row of a 3 by 4 matrix: the 1 on the diagonal keeps the axis, and the
    // fourth component is the move along it.
    for (int row = 0; row < 3; ++row) {
      float* at = &values[(pixel + row) * 4];
      at[row] = 1;
      at[3] = row == 0 ? move.x : row == 1 ? move.y : move.z;
    }
  };
  putBone(0, {});
  putBone(3, {});
  putBone(6, {});
  // A bone starts at pixel frame * 6 + bone * 3, here 6 + 3 = 9.
  putBone(9, {4, 2, 0});
  std::vector<uint8_t> bytes(values.size() * 2);
  for (size_t i = 0; i < values.size(); ++i) {
    const uint16_t half = Half(values[i]);
    std::memcpy(&bytes[i * 2], &half, 2);
  }
  return Texture::FromHalfFloats("GPUSkinningTextureMatrix", kWidth, kHeight, bytes);
}

class SkinningShaderTest : public Test {
 protected:
  SkinningShaderTest() {
    quad->SetQuad({-4, -4, 8, 8});
    // The bottom follows bone 0, the top bone 1.
    std::vector<BoneWeight> weights;
    for (const Vector3& vertex : quad->vertices()) weights.push_back({{vertex.y > 0 ? 1 : 0, 0, 0, 0}, {1, 0, 0, 0}});
    quad->SetBoneWeights(weights);
  }

  Ref<Material> Skinning(std::string_view keyword = "") {
    auto material = Material::Create("GPUSkinning/Unlit");
    if (!keyword.empty()) material->SetKeyword(keyword, true);
    material->SetTexture("_GPUSkinning_TextureMatrix", bones);
    // These are the texture's width and height and the pixels of a frame, two bones of three each.
    // They must agree with BoneTexture, or the shader would read the wrong matrices.
    material->SetVector("_GPUSkinning_TextureSize_NumPixelsPerFrame", {8, 2, 6, 0});
    return material;
  }

  // Returns the renderer's own values, so a caller can chain further ones for this model alone
  // without touching the material that others share.
  ShaderValues& AddModel(Ref<Material> material, Vector3 position, Color color, float frame) {
    const auto object = SceneObject::Create("Soldier");
    object->transform().SetPosition(position);
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    object->AddComponent<MeshHolder>()->SetMesh(quad);
    renderer->propertyBlock().SetColor("_Color", color);
    renderer->propertyBlock().SetVector("_GPUSkinning_FrameIndex_PixelSegmentation", {frame, 0, 0, 0});
    return renderer->propertyBlock();
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  Ref<Texture> bones = BoneTexture();
  Ref<Mesh> quad = New<Mesh>();
};

TEST_F(SkinningShaderTest, AQuadIsPosedByItsBonesInEachFrameAndKeywordAndItsInstancesAreOneCall) {
  const auto plain = Skinning();
  // Frame 0 as baked; frame 1, whose top has moved; grey; lit.
  AddModel(plain, {-20, 8, 0}, kRed, 0);
  AddModel(plain, {0, 8, 0}, kGreen, 1);
  AddModel(plain, {0, -12, 0}, kRed, 0).SetFloat("_GreyFactor", 1);
  AddModel(plain, {20, -12, 0}, kWhite, 0).SetFloat("_IsReceiveLight", 1);
  // Halfway from frame 0 into frame 1.
  AddModel(Skinning("ROOTOFF_BLENDON_CROSSFADEROOTOFF"), {20, 8, 0}, kBlue, 1)
      .SetVector("_GPUSkinning_FrameIndex_PixelSegmentation_Blend_CrossFade", {0, 0, 0.5F, 0});
  // Frame 1 through the inverse of a root that has moved up by 4.
  AddModel(Skinning("ROOTON_BLENDOFF"), {-20, -12, 0}, kGreen, 1)
      .SetMatrix("_GPUSkinning_RootMotion", Matrix4::Compose({0, -4, 0}, {}, {1, 1, 1}));

  const int64_t before = Drawing::drawCallsSinceStart();
  const Image picture = DrawFrame();
  // The four models on the plain material share one call; the two keyword materials take one each.
  EXPECT_EQ(Drawing::drawCallsSinceStart() - before, 3);
  const auto at = [&](float x, float y) { return picture.at(static_cast<int>(x) + 32, static_cast<int>(y) + 24); };
  // Frame 0 is the square; in frame 1 its top edge runs from x 0 to 8, two higher.
  EXPECT_THAT(at(-20 + 3, 8 + 3), IsColor(kRed));
  EXPECT_THAT(at(-3, 8 + 4), IsColor(kBlack));
  EXPECT_THAT(at(6, 8 + 4), IsColor(kGreen));
  EXPECT_THAT(at(4, 8 + 5), IsColor(kGreen));
  // Halfway: the top edge runs from -2 to 6.
  EXPECT_THAT(at(20 + 5, 8 + 4), IsColor(kBlue));
  EXPECT_THAT(at(20 + 7, 8 + 4), IsColor(kBlack));
  // Moved down by 4 at the bottom, by 2 at the top.
  EXPECT_THAT(at(-20, -12 - 7), IsColor(kGreen));
  // The top ends at y = -12 + 4 + 2 - 4 = -10. Without the root motion it would reach -6 and cover
  // this pixel.
  EXPECT_THAT(at(-20, -12 + 3), IsColor(kBlack));
  EXPECT_THAT(at(0, -12), IsColor(Color{0.299F, 0.299F, 0.299F, 1}));
  EXPECT_THAT(at(20, -12), Not(IsColor(kWhite)));
  EXPECT_THAT(at(20, -12), Not(IsColor(kBlack)));
}

TEST_F(SkinningShaderTest, ScriptsReadAndWriteAMeshsBoneWeightsAndBindPoses) {
  quad->SetBindposes({Matrix4::Compose({0, -2, 0}, {}, {1, 1, 1}), Matrix4{}});
  Script script;
  script.Set("quad", quad);
  script.Run(R"(
    local weights = quad.boneWeights
    expect(#weights, 4)
    expect(weights[2].boneIndex0, 1)
    expect(weights[2].weight0, 1)
    local shared = Host.BoneWeight()
    shared.boneIndex0, shared.weight0, shared.boneIndex1, shared.weight1 = 0, 0.25, 1, 0.75
    weights[2] = shared
    quad.boneWeights = weights

    local poses = quad.bindposes
    expect(poses[1]:Get(1, 3), -2)
    expect(poses[1]:MultiplyPoint(Host.Vector3(0, 2, 0)).y, 0)
    expect((poses[1] * poses[1].inverse):Get(1, 3), 0)
    poses[2]:Set(0, 3, 5)
    quad.bindposes = poses
    fails("rows and columns 0 to 3", poses[1].Get, poses[1], 4, 0)
  )");
  EXPECT_EQ(quad->boneWeights()[1], (BoneWeight{{0, 1, 0, 0}, {0.25F, 0.75F, 0, 0}}));
  EXPECT_EQ(quad->boneWeights()[0], (BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}}));
  // Elements are stored column by column, so row 0 of column 3 is element 3 * 4 + 0 = 12. Lua
  // counts the poses from 1, which makes its poses[2] this entry 1.
  EXPECT_EQ(quad->bindposes()[1].m[12], 5);
}

TEST_F(SkinningShaderTest, TheUnlitLightMappedShaderShowsItsTextureTimesItsMap) {
  SceneLightmaps::SetLightmaps({SolidTexture({0.5F, 0.5F, 0.5F, 1})});
  const auto material = Material::Create("Mobile/Unlit (Supports Lightmap)");
  material->SetMainTexture(SolidTexture(kGreen));
  const auto object = SceneObject::Create("Wall");
  const auto renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(material);
  object->AddComponent<MeshHolder>()->SetMesh(quad);
  EXPECT_THAT(DrawFrame().at(32, 24), IsColor(kGreen));
  renderer->lightmapIndex = 0;
  EXPECT_THAT(DrawFrame().at(32, 24), IsColor(Color{0, 0.5F, 0, 1}));

  Script script;
  // The shader's name ends in a bracket followed by a quote, which would close a raw string
  // without a delimiter of its own.
  script.Run(R"lua(
    expect(Host.Shader.Find("Mobile/Unlit (Supports Lightmap)").isSupported, true)
    expect(Host.Shader.Find("GPUSkinning/Unlit").isSupported, true)
  )lua");
}

}  // namespace
}  // namespace motte::test
