#include <cmath>

#include "host/render/LightProbes.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SceneLighting.h"
#include "host/render/SceneLightmaps.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// How much of the fixed light falls on a surface that faces the camera: the cosine between -z and the light.
const float kDirect = 0.5F / std::sqrt(0.3F * 0.3F + 0.8F * 0.8F + 0.5F * 0.5F);

Color Lit(Color ambient) {
  const auto channel = [](float a) { return a + (1 - a) * kDirect; };
  return {channel(ambient.r), channel(ambient.g), channel(ambient.b), 1};
}

/// A 1 by 3 panorama: red sky, blue horizon, green ground.
Ref<Material> Skybox() {
  Image image(1, 3, Pixel::Of(kBlue));
  image.at(0, 2) = Pixel::Of(kRed);
  image.at(0, 0) = Pixel::Of(kGreen);
  const auto material = Material::Create("Unlit/Texture");
  material->SetMainTexture(New<Texture>(image));
  return material;
}

class SceneLightingTest : public Test {
 protected:
  /// A white diffuse quad that faces the camera, at that distance from it.
  Handle<MeshRenderer> AddFacingQuad(float distance, const char* shader = "Mobile/Diffuse") {
    const auto material = Material::Create(shader);
    material->SetMainTexture(SolidTexture(kWhite));
    const auto quad = AddQuad(material, {0, 0, distance});
    MeshOf(quad).SetNormals(std::vector<Vector3>(4, {0, 0, -1}));
    MeshOf(quad).SetUv2s(MeshOf(quad).uvs());
    return quad;
  }
  static Pixel Middle() {
    RunFrames();
    return Screen::ReadPixels().at(32, 24);
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
};

TEST_F(SceneLightingTest, AmbientLightIsFlatFromThreeColoursOrFromTheSkybox) {
  AddFacingQuad(0);
  // As it always was: a grey of 0.45 from everywhere.
  EXPECT_THAT(Middle(), IsColor(Lit({0.45F, 0.45F, 0.45F, 1})));

  SceneLighting::ambientSkyColor = kRed;
  SceneLighting::ambientEquatorColor = kGreen;
  SceneLighting::ambientGroundColor = kBlue;
  const struct {
    AmbientMode mode;
    Ref<Material> skybox;
    Color sky, side, ground;
  } cases[] = {
      {AmbientMode::Flat, nullptr, kRed, kRed, kRed},
      {AmbientMode::Trilight, nullptr, kRed, kGreen, kBlue},
      {AmbientMode::Skybox, Skybox(), kRed, kBlue, kGreen},
      // Without a skybox, the three colours.
      {AmbientMode::Skybox, nullptr, kRed, kGreen, kBlue},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.mode));
    SceneLighting::ambientMode = each.mode;
    SceneLighting::skybox = each.skybox;
    EXPECT_THAT(SceneLighting::AmbientColors(), ElementsAre(each.sky, each.side, each.ground));
    // The quad faces sideways, so it takes the light from the side.
    EXPECT_THAT(Middle(), IsColor(Lit(each.side)));
  }

  // The skybox's own colour tints it.
  SceneLighting::skybox = Skybox();
  SceneLighting::skybox->SetColor(ShaderProperty::MainColor(), {0.5F, 0.5F, 0.5F, 1});
  EXPECT_THAT(Middle(), IsColor(Lit({0, 0, 0.5F, 1})));
}

TEST_F(SceneLightingTest, AQuadTurnedUpOrDownTakesTheSkyOrTheGround) {
  const auto quad = AddFacingQuad(0);
  SceneLighting::ambientMode = AmbientMode::Trilight;
  SceneLighting::ambientSkyColor = kWhite;
  SceneLighting::ambientEquatorColor = kBlack;
  SceneLighting::ambientGroundColor = kBlack;
  const Pixel sideways = Middle();
  MeshOf(quad).SetNormals(std::vector<Vector3>(4, Normalized(Vector3{0, 1, -1})));
  const Pixel halfUp = Middle();
  MeshOf(quad).SetNormals(std::vector<Vector3>(4, Normalized(Vector3{0, -1, -1})));
  const Pixel halfDown = Middle();
  EXPECT_GT(halfUp.r, sideways.r + 60);
  EXPECT_LT(halfDown.r, halfUp.r);
}

TEST_F(SceneLightingTest, FogFadesASurfaceIntoItsColourWithItsDistanceFromTheCamera) {
  SceneLighting::ambientSkyColor = kWhite;
  SceneLighting::fogColor = kBlack;
  SceneLighting::fogStartDistance = 4;
  SceneLighting::fogEndDistance = 16;
  SceneLighting::fogDensity = 0.05F;
  // The middle of the screen is half a pixel off the camera's axis.
  const float away = std::sqrt(100.5F);
  const struct {
    bool fog;
    FogMode mode;
    float kept;
  } cases[] = {
      {false, FogMode::Linear, 1},
      {true, FogMode::Linear, (16 - away) / 12},
      {true, FogMode::Exponential, std::exp(-0.05F * away)},
      {true, FogMode::ExponentialSquared, std::exp(-0.05F * away * 0.05F * away)},
  };
  for (const char* shader : {"Mobile/Diffuse", "Mobile/Unlit (Supports Lightmap)"}) {
    const auto quad = AddFacingQuad(10, shader);
    for (const auto& each : cases) {
      SCOPED_TRACE(fmt::format("{} {}", shader, static_cast<int>(each.mode)));
      SceneLighting::fog = each.fog;
      SceneLighting::fogMode = each.mode;
      EXPECT_THAT(Middle(), IsColor(Color{each.kept, each.kept, each.kept, 1}));
    }
    quad->sceneObject().DestroyNow();
  }
  // The whole way in, nothing of the surface is left.
  SceneLighting::fogColor = kRed;
  SceneLighting::fogMode = FogMode::Linear;
  SceneLighting::fogEndDistance = 8;
  AddFacingQuad(10);
  EXPECT_THAT(Middle(), IsColor(kRed));
}

TEST_F(SceneLightingTest, AShadowMaskLetsTheMixedLightThroughAndADirectionMapShadesTheMap) {
  const auto quad = AddFacingQuad(0);
  quad->lightmapIndex = 0;
  const Color quarter{0.25F, 0.25F, 0.25F, 1};
  const auto entry = New<LightmapData>();
  entry->lightmapColor = SolidTexture(quarter);
  SceneLightmaps::SetData({entry});
  // Without a mask the map holds all the light.
  EXPECT_THAT(Middle(), IsColor(quarter));
  entry->shadowMask = SolidTexture(kWhite);
  EXPECT_THAT(Middle(), IsColor(Color{0.25F + kDirect, 0.25F + kDirect, 0.25F + kDirect, 1}));
  entry->shadowMask = SolidTexture(kBlack);
  EXPECT_THAT(Middle(), IsColor(quarter));

  // Light from straight in front of the quad keeps its strength; light from behind it is gone. Only while the maps
  // are directional.
  entry->lightmapDir = SolidTexture({0.5F, 0.5F, 1, 1});
  EXPECT_THAT(Middle(), IsColor(quarter));
  SceneLightmaps::SetLightmapsMode(LightmapsMode::CombinedDirectional);
  EXPECT_THAT(Middle(), IsColor(kBlack));
  entry->lightmapDir = SolidTexture({0.5F, 0.5F, 0, 1});
  EXPECT_THAT(Middle(), IsColor(quarter));
}

TEST(LightProbesTest, ASampleWeighsTheProbesByTheInverseSquareOfTheirDistance) {
  LightProbes probes;
  EXPECT_EQ(probes.Sample({}), kBlack);
  probes.positions = {{0, 0, 0}, {3, 0, 0}};
  probes.colors = {kRed, kBlue};
  EXPECT_EQ(probes.Sample({0, 0, 0}), kRed);
  // Twice as far from blue: four times the weight of red.
  EXPECT_THAT(Pixel::Of(probes.Sample({1, 0, 0})), IsColor(Color{0.8F, 0, 0.2F, 1}));
}

TEST_F(SceneLightingTest, ScriptsSetTheLightingAndTheLightMapEntries) {
  Script script;
  script.Set("quad", AddFacingQuad(0));
  script.Set("map", SolidTexture(kRed));
  script.Run(R"(
    local L = Host.SceneLighting
    expect(L.ambientMode, Host.AmbientMode.Flat)
    L.ambientMode = Host.AmbientMode.Trilight
    L.ambientEquatorColor = Host.Color(0, 1, 0, 1)
    expect(L.ambientColors[2], Host.Color(0, 1, 0, 1))
    L.fog = true
    L.fogMode = Host.FogMode.Exponential
    expect(L.fogEndDistance, 300)

    local entry = Host.LightmapData()
    entry.lightmapColor = map
    Host.SceneLightmaps.data = {entry}
    Host.SceneLightmaps.lightmapsMode = Host.LightmapsMode.CombinedDirectional
    expect(Host.SceneLightmaps.lightmaps[1], map)
    expect(Host.SceneLightmaps.data[1].shadowMask, nil)
    quad.lightmapIndex = 0

    local probes = Host.LightProbes()
    probes.positions = {Host.Vector3(0, 0, 0)}
    probes.colors = {Host.Color(1, 1, 0, 1)}
    expect(probes:Sample(Host.Vector3(5, 0, 0)), Host.Color(1, 1, 0, 1))
  )");
  EXPECT_EQ(SceneLighting::ambientMode, AmbientMode::Trilight);
  EXPECT_EQ(SceneLighting::fogMode, FogMode::Exponential);
  EXPECT_EQ(SceneLightmaps::lightmapsMode(), LightmapsMode::CombinedDirectional);
}

}  // namespace
}  // namespace motte::test
