/*
 * Checks how a set of light maps reaches both the scene-wide list and the drawn picture. The
 * helpers build tiny textures and a LightMapInfo, the fixture places one lit quad, and the tests
 * apply sets through ExtendFunction::SetLightMapData before they compare SceneLightmaps or pixels.
 * The applied set is static state that stays until another replaces it, so the order of the calls
 * decides what a frame shows. The last test takes its set from a packed JSON asset instead of
 * building it in code.
 */
#include <cmath>

#include "host/assets/BuiltinResources.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SceneLightmaps.h"
#include "host/scene/SceneObject.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/lightmaps/LightMapDataObj.h"
#include "support/GameFolder.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// Mixed light on the lower half, shadow on the upper.
Ref<Texture> HalfShadow() {
  // Row 0 is the bottom of the picture, so white there lets the mixed light through on the lower
  // half. Point filtering keeps the edge between the two rows hard instead of blending across it.
  Image image(1, 2, Pixel::Of(kWhite));
  image.at(0, 1) = Pixel::Of(kBlack);
  auto texture = New<Texture>(image);
  texture->filter = TextureFilter::Point;
  return texture;
}

/// How much of the fixed light falls on a surface that faces the camera.
const float kDirect = 0.5F / std::sqrt(0.3F * 0.3F + 0.8F * 0.8F + 0.5F * 0.5F);

// Colours and masks belong together by index. The lengths are not compared here, which lets the
// tests build uneven sets on purpose.
Ref<LightMapInfo> Set(std::string title, std::vector<Ref<Texture>> colours, std::vector<Ref<Texture>> masks) {
  const auto info = New<LightMapInfo>();
  info->Title = std::move(title);
  info->LightmapsColor = std::move(colours);
  info->ShadowMask = std::move(masks);
  return info;
}

class LightMapsTest : public Test {
 protected:
  LightMapsTest() {
    const auto material = Material::Create("Mobile/Diffuse");
    material->SetMainTexture(SolidTexture(kWhite));
    quad = AddQuad(material, {}, {-16, -16, 32, 32});
    // The normals point along -z, which is what kDirect assumes: it is the z share, 0.5, of the
    // light's direction divided by that direction's length.
    MeshOf(quad).SetNormals(std::vector<Vector3>(4, {0, 0, -1}));
    // Light maps are read through the second uv set. Copying the first one stretches the whole map
    // over the quad, so the lower half of a mask covers the lower half of the quad.
    MeshOf(quad).SetUv2s(MeshOf(quad).uvs());
    // Entry 1 rather than 0: the day and night sets keep a black map in entry 0, so reading the
    // wrong entry would show up as a dark quad.
    quad->lightmapIndex = 1;
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  Handle<MeshRenderer> quad;
};

TEST_F(LightMapsTest, SwitchingTheSetChangesTheLightOfTheRoom) {
  // Where the mask is black the map's own colour remains, which is warm. Where it is white kDirect
  // is added, 0.5 / sqrt(0.98) or about 0.505: red would be 1.005 and is capped at 1, green is
  // about 0.805 and blue about 0.605.
  const Color warm{0.5F, 0.3F, 0.1F, 1}, lit{1, 0.3F + kDirect, 0.1F + kDirect, 1};
  const Ref<Texture> blue = SolidTexture({0.2F, 0.3F, 0.8F, 1});
  const auto day = Set("Day", {SolidTexture(kBlack), SolidTexture(warm)}, {SolidTexture(kBlack), HalfShadow()});
  // The night mask is black throughout, so neither half gets any of the direct light.
  const auto night = Set("Night", {SolidTexture(kBlack), blue}, {SolidTexture(kBlack), SolidTexture(kBlack)});

  ExtendFunction::SetLightMapData(day, LightmapsMode::NonDirectional);
  const Image underDay = DrawFrame();
  ExtendFunction::SetLightMapData(night, LightmapsMode::CombinedDirectional);
  const Image underNight = DrawFrame();

  EXPECT_EQ(SceneLightmaps::lightmapsMode(), LightmapsMode::CombinedDirectional);
  ASSERT_EQ(SceneLightmaps::data().size(), 2U);
  EXPECT_EQ(SceneLightmaps::data()[1]->lightmapColor, blue);
  // By day the mixed light falls on the lower half only; the night, without direction maps, is flat blue.
  EXPECT_THAT(underDay.at(32, 16), IsColor(lit));
  EXPECT_THAT(underDay.at(32, 32), IsColor(warm));
  EXPECT_THAT(underNight.at(32, 16), IsColor(Color{0.2F, 0.3F, 0.8F, 1}));
  EXPECT_THAT(underNight.at(32, 32), IsColor(Color{0.2F, 0.3F, 0.8F, 1}));
}

TEST_F(LightMapsTest, ASetWithoutColourMapsChangesNothingAndOneShortOfShadowMasksFails) {
  const auto kept = Set("Kept", {SolidTexture(kRed), SolidTexture(kGreen)}, {nullptr, nullptr});
  ExtendFunction::SetLightMapData(kept, LightmapsMode::NonDirectional);
  // Without a reference, auto copies the list, so the later comparisons are with the entries as
  // they stood here and not with the live list.
  const auto entries = SceneLightmaps::data();

  // No colour maps means no change, even with a mask present, and a null set counts the same. The
  // mode passed along is dropped too, so it stays NonDirectional.
  ExtendFunction::SetLightMapData(Set("Empty", {}, {SolidTexture(kWhite)}), LightmapsMode::CombinedDirectional);
  ExtendFunction::SetLightMapData(nullptr, LightmapsMode::CombinedDirectional);
  EXPECT_EQ(SceneLightmaps::data(), entries);
  EXPECT_EQ(SceneLightmaps::lightmapsMode(), LightmapsMode::NonDirectional);

  Script script;
  // Two colour maps and one mask raise an error that names both counts. The entries are compared
  // again after the script, which shows that the error comes before anything is replaced. The
  // LightMapInfo made by the script has no maps, so applying it is another call without effect.
  script.Set("short", Set("Short", {SolidTexture(kBlue), SolidTexture(kBlue)}, {SolidTexture(kWhite)}));
  script.Run(R"(
    local F = Vantrel_Core.ExtendFunction
    fails("\"Short\" has 2 colour maps but only 1 shadow masks", F.SetLightMapData, short, 0)
    local empty = Vantrel_Core.LightMapInfo()
    expect(empty.LinearFogEndDistance, 300)
    expect(empty.FogMode, Host.FogMode.Linear)
    F.SetLightMapData(empty, 1)
  )");
  EXPECT_EQ(SceneLightmaps::data(), entries);
  // The green entry, without a mask: the map holds all the light.
  RunFrames();
  EXPECT_THAT(Screen::ReadPixels().at(32, 24), IsColor(kGreen));
}

TEST(LightMapDataObjTest, ASceneSetsAreAnAssetOfTheirMapsAndLighting) {
  const GameFolder game({{"ResourcesData/LuaScript/GameLuaMain.lua", "function main() return {} end"},
                         {"Resources/Room/Light-0.png", Image(2, 2, Pixel::Of(kRed)).EncodePng()},
                         {"Resources/Room/Mask-0.png", Image(2, 2, Pixel::Of(kWhite)).EncodePng()},
                         {"Resources/Room/Sets.asset", R"({"class": "LightMapDataObj", "CityName": "Room",
      "Infos": [
        {"Title": "Day", "LightmapsColor": ["Room/Light-0.png"], "ShadowMask": ["Room/Mask-0.png"],
         "AmbientMode": 1, "SkyColor": [0.5, 0.6, 0.7, 1], "UseFog": true, "FogMode": 2, "FogDensity": 0.02,
         "Probes": {"positions": [[0, 1, 0]], "colors": [[0.5, 0.5, 0.5, 1]]},
         "RendererInfos": [{"LightmapIndex": 0, "LightmapOffsetScale": [0.5, 0.5, 0, 0.5]}],
         "GoShowList": ["Lamp"]},
        {"Title": "Night"}]})"}});
  // The asset is found by its path below Resources, without the extension, and it names its own
  // maps relative to the same folder.
  game.PackAndOpen();
  const Ref<LightMapDataObj> sets = BuiltinResources::Load("Room/Sets").As<LightMapDataObj>();
  ASSERT_TRUE(sets);
  EXPECT_EQ(sets->CityName, "Room");
  ASSERT_EQ(sets->Infos.size(), 2U);
  const LightMapInfo& day = *sets->Infos[0];
  // Enums are stored as numbers in the asset: AmbientMode 1 reads back as Trilight, and FogMode 2
  // as Exponential.
  EXPECT_EQ(day.AmbientMode, AmbientMode::Trilight);
  EXPECT_EQ(day.SkyColor, (Color{0.5F, 0.6F, 0.7F, 1}));
  EXPECT_EQ(day.FogMode, FogMode::Exponential);
  EXPECT_EQ(day.GoShowList, std::vector<std::string>{"Lamp"});
  ASSERT_TRUE(day.Probes);
  // With a single probe its colour holds away from its position too: the probe sits at (0, 1, 0)
  // and the sample is taken at (3, 0, 0).
  EXPECT_EQ(day.Probes->Sample({3, 0, 0}), (Color{0.5F, 0.5F, 0.5F, 1}));
  ASSERT_EQ(day.RendererInfos.size(), 1U);
  EXPECT_EQ(day.RendererInfos[0]->LightmapOffsetScale, (Vector4{0.5F, 0.5F, 0, 0.5F}));
  // Night gives nothing but a title, so its other fields keep their defaults; 300 is also what a
  // set made by a script starts with.
  EXPECT_EQ(sets->Infos[1]->LinearFogEndDistance, 300);

  ExtendFunction::SetLightMapData(sets->Infos[0], LightmapsMode::NonDirectional);
  ASSERT_NE(SceneLightmaps::At(0), nullptr);
  EXPECT_EQ(SceneLightmaps::At(0)->lightmapColor->ReadPixel(0, 0), Pixel::Of(kRed));
  EXPECT_EQ(SceneLightmaps::At(0)->shadowMask->ReadPixel(1, 1), Pixel::Of(kWhite));
}

}  // namespace
}  // namespace motte::test
