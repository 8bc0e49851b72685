/*
 * Draws small scenes through a 64 by 48 camera and checks single pixels, draw calls, copies and
 * mesh uploads, so that each setting of a material, camera or light map can be followed to the
 * screen. The fixture makes the camera before each test body; the body adds quads, draws them and
 * compares colours that follow from the texture coordinates. For the counters, a test keeps an
 * earlier reading and compares against it. Some tests use the same features from Lua scripts.
 */
#include <fmt/format.h>

#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SceneLightmaps.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// Red at the bottom left, green at the bottom right, blue at the top left and white at the top right.
Ref<Texture> FourColors() {
  Image image(2, 2, Pixel::Of(kWhite));
  image.at(0, 0) = Pixel::Of(kRed);
  image.at(1, 0) = Pixel::Of(kGreen);
  image.at(0, 1) = Pixel::Of(kBlue);
  auto texture = New<Texture>(image);
  texture->filter = TextureFilter::Point;
  // An offset of 0.5 carries the right half of a quad to coordinates from 1 to 1.5, which read the
  // left texels again only because the texture repeats.
  texture->wrap = TextureWrap::Repeat;
  return texture;
}

class ShadingTest : public Test {
 protected:
  static Pixel Middle() {
    RunFrames();
    return Screen::ReadPixels().at(32, 24);
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  LogCapture log;
};

TEST_F(ShadingTest, TheMainTextureIsScrolledAndTiledWithoutTouchingTheMesh) {
  // The quad covers pixels 24 to 39 across and 16 to 31 up; each texel of the plain texture covers 8 by 8 of them.
  for (const char* shader : {"Unlit/Texture", "Unlit/Transparent", "Mobile/Diffuse"}) {
    SCOPED_TRACE(shader);
    const auto material = Material::Create(shader);
    material->SetMainTexture(FourColors());
    const auto quad = AddQuad(material);
    RunFrames();
    const Image before = Screen::ReadPixels();

    // The count is taken after the quad has been drawn once, so any upload that the changes of
    // offset and scale cause would show as a difference.
    const int64_t meshUploads = Drawing::counts().meshUploads;
    material->SetMainTextureOffset({0.5F, 0});
    RunFrames();
    const Image shifted = Screen::ReadPixels();
    // Pixel 26 has u = (26.5 - 24) / 16 = 0.16, which the offset moves to 0.66, the right column.
    // Pixel 37 goes from 0.84 to 1.34 and wraps to 0.34, the left column.
    EXPECT_EQ(shifted.at(26, 18), before.at(37, 18));
    EXPECT_EQ(shifted.at(37, 18), before.at(26, 18));
    EXPECT_EQ(material->mainTextureScale(), (Vector2{1, 1}));

    // Twice the texture across the quad, moved up by half of it.
    material->SetMainTextureScale({2, 1});
    material->SetMainTextureOffset({0, 0.5F});
    const Image tiled = DrawFrame();
    // With u doubled, pixels 26, 29 and 34 read 0.31, 0.69 and 1.31: left, right and, wrapped,
    // left again. The offset lifts v from 0.16 to 0.66, so row 18 shows the top texels that row 29
    // showed before.
    EXPECT_EQ(tiled.at(26, 18), before.at(26, 29));
    EXPECT_EQ(tiled.at(29, 18), before.at(37, 29));
    EXPECT_EQ(tiled.at(34, 18), before.at(26, 29));
    EXPECT_EQ(material->mainTextureOffset(), (Vector2{0, 0.5F}));
    EXPECT_EQ(Drawing::counts().meshUploads, meshUploads);
    quad->sceneObject().DestroyNow();
  }
}

TEST_F(ShadingTest, ScriptsReachTheTextureLayoutTheDepthAndTheLightMaps) {
  Script script;
  script.Set("camera", camera);
  script.Set("quad", AddQuad(Material::Create("Unlit/Color")));
  script.Set("map", SolidTexture(kRed));
  // The vector _MainTex_ST holds the scale in x and y and the offset in z and w. Setting the scale
  // to (2, 3) must therefore keep the offset of 0.15 that is left of 0.2 - 0.05.
  script.Run(R"(
    expect(quad.lightmapIndex, -1)
    Host.SceneLightmaps.lightmaps = {map}
    quad.lightmapIndex = 0
    quad.lightmapScaleOffset = Host.Vector4(0.5, 0.5, 0, 0)
    frames(1)
    expect(Host.Screen.ReadPixels():GetPixel(32, 24), Host.Color(1, 0, 0, 1))
    expect(#Host.SceneLightmaps.lightmaps, 1)

    camera.depthTextureMode = bit.bor(camera.depthTextureMode, Host.DepthTextureMode.Depth)
    expect(camera.depthTextureMode, Host.DepthTextureMode.Depth)

    local material = Host.Material("Unlit/Texture")
    expect(material.mainTextureScale, Host.Vector2(1, 1))
    material.mainTextureOffset = Host.Vector2(0.2, 0)
    material.mainTextureOffset = material.mainTextureOffset - Host.Vector2(0.05, 0)
    expect(material:GetTextureOffset("_MainTex"), Host.Vector2(0.15, 0))
    material:SetTextureScale(Host.Shader.PropertyToId("_MainTex"), Host.Vector2(2, 3))
    expect(material:GetVector("_MainTex_ST"), Host.Vector4(2, 3, 0.15, 0))
    expect(material.mainTextureScale, Host.Vector2(2, 3))
    expect(material:Copy():GetTextureScale("_MainTex"), Host.Vector2(2, 3))
  )");
}

/// Shows how far the nearest opaque surface is, in twentieths of a unit, as a grey.
Ref<Material> DepthShower() {
  return New<Material>(Shader::Parse("ShowDepth.shader", R"(@queue 3000
@depth off
@vertex
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
@fragment
@include CameraDepth.glsl
void main() { fragColor = vec4(vec3(CameraDepthAt(ViewPoint()) / 20.0), 1.0); })"));
}

TEST_F(ShadingTest, ACameraGivesItsDepthToWhatItDrawsAfterItsOpaqueRenderersAndToItsImageHooks) {
  // Looking along +z from the origin, with the left half of the view 6 units away and the right half 16.
  camera->orthographic = false;
  camera->nearClip = 1;
  camera->farClip = 21;
  // At 90 degrees the view reaches as far up and down as the distance: 6 units at z = 6 and 16 at
  // z = 16. The two quads are sized to fill that height, and they meet at x = 0.
  camera->fieldOfView = 90;
  AddQuad(Material::Create("Unlit/Color"), {-3, 0, 6}, {-3, -6, 6, 12});
  AddQuad(Material::Create("Unlit/Color"), {8, 0, 16}, {-8, -16, 16, 32});
  // At distance 2 the view is 4 units high and about 5.3 wide, so this quad covers all of it. It
  // must show the depths behind it; its own would give 0.1.
  const auto shower = AddQuad(DepthShower(), {0, 0, 2}, {-4, -4, 8, 8});
  const auto expectDepths = [](const Image& image) {
    EXPECT_THAT(image.at(16, 24), IsColor(Color{0.3F, 0.3F, 0.3F, 1}));
    EXPECT_THAT(image.at(48, 24), IsColor(Color{0.8F, 0.8F, 0.8F, 1}));
  };

  camera->depthTextureMode |= DepthTextureMode::Depth;
  int64_t copies = Drawing::counts().copies;
  expectDepths(DrawFrame());
  EXPECT_EQ(Drawing::counts().copies - copies, 1);
  EXPECT_EQ(Shader::globals().Find("_CameraDepthTexture"), nullptr);

  // The same depths, read by an effect on the camera's picture.
  shower->SetEnabled(false);
  const auto effect = DepthShower();
  const Camera::ImageHook hook = [&](RenderTexture& source, RenderTexture& destination) {
    Drawing::CopyImage(source, destination, effect.get());
  };
  camera->AddImageHook(hook);
  RunFrames();
  expectDepths(Screen::ReadPixels());
  camera->RemoveImageHook(hook);

  // Unset, it costs no copy.
  camera->depthTextureMode = DepthTextureMode::None;
  // The quad that reads depth is drawn again, so the count shows that the camera's mode decides on
  // the copy, not the shader's use of it.
  shower->SetEnabled(true);
  copies = Drawing::counts().copies;
  RunFrames();
  Screen::ReadPixels();
  EXPECT_EQ(Drawing::counts().copies, copies);
}

TEST_F(ShadingTest, AScriptRunsAnEffectOnACameraThroughAMaterialWithItsOwnValues) {
  AddQuad(Material::Create("Unlit/Color"), {-8, 0, 0});
  // The script finds this shader by the name on its @shader line. Subtracting _Shift reads further
  // left and so moves the picture right: 0.25 of 64 pixels takes the left edge from 16 to 32.
  const auto shader = Shader::Parse("Shift.shader", R"(@shader Test/Shift
uniform sampler2D _MainTex;
uniform float _Gain;
uniform vec4 _Shift;
varying vec2 vUv;
varying vec4 vColor;
@vertex
@include PlainVertex.glsl
@fragment
void main() { fragColor = texture(_MainTex, vUv - _Shift.xy) * _Gain; })");
  Script script;
  script.Set("camera", camera);
  script.Run(R"(
    local effect = Host.Material("Test/Shift")
    effect:SetFloat("_Gain", 0.5)
    -- A quarter of the view to the right.
    effect:SetVector("_Shift", Host.Vector4(0.25, 0, 0, 0))
    shift = function(source, destination) Host.Drawing.CopyImage(source, destination, effect) end
    camera:AddImageHook(shift)
  )");
  const Image shifted = DrawFrame();
  EXPECT_EQ(InkBounds(shifted), (Rect{32, 16, 16, 16}));
  EXPECT_THAT(shifted.at(40, 24), IsColor(Color{0.5F, 0.5F, 0.5F, 1}));

  script.Run("camera:RemoveImageHook(shift)");
  RunFrames();
  EXPECT_EQ(InkBounds(Screen::ReadPixels()), (Rect{16, 16, 16, 16}));
}

/// Grey at the bottom left, white at the bottom right, red at the top left and blue at the top right.
Ref<Texture> Lightmap() {
  Image image(2, 2, Pixel::Of(kBlue));
  image.at(0, 0) = Pixel::Of({0.5F, 0.5F, 0.5F, 1});
  image.at(1, 0) = Pixel::Of(kWhite);
  image.at(0, 1) = Pixel::Of(kRed);
  auto texture = New<Texture>(image);
  texture->filter = TextureFilter::Point;
  return texture;
}

TEST_F(ShadingTest, ALightMappedRendererIsLitByItsPartOfTheMapAndMergesOnlyWithTheSameMap) {
  SceneLightmaps::SetLightmaps({SolidTexture(kGreen), Lightmap()});
  const auto material = Material::Create("Unlit/Color");
  std::vector<Handle<MeshRenderer>> quads;
  for (const float x : {-16.0F, 0.0F, 16.0F}) {
    quads.push_back(AddQuad(material, {x, 0, 0}, {-4, -4, 8, 8}));
    // Copying the first coordinates makes the second set run from 0 to 1 across each quad, so the
    // scale and offset alone choose the part of the map.
    MeshOf(quads.back()).SetUv2s(MeshOf(quads.back()).uvs());
  }
  // Each reads one texel of the map: the bottom left one, the top right one, and none.
  quads[0]->lightmapIndex = quads[1]->lightmapIndex = 1;
  // Coordinates from 0 to 1 become 0 to 0.5 here, inside the bottom left texel. The next quad's
  // offset of 0.5 makes them 0.5 to 1, inside the top right one.
  quads[0]->lightmapScaleOffset = {0.5F, 0.5F, 0, 0};
  quads[1]->lightmapScaleOffset = {0.5F, 0.5F, 0.5F, 0.5F};
  // The list holds two maps, so index 2 is past its end and the quad is drawn without one.
  quads[2]->lightmapIndex = 2;
  const auto colours = [](const Image& image) {
    return std::vector<Pixel>{image.at(16, 24), image.at(32, 24), image.at(48, 24)};
  };
  const auto drawCallsOfAFrame = [] {
    const int64_t before = Drawing::drawCallsSinceStart();
    RunFrames();
    Screen::ReadPixels();
    return Drawing::drawCallsSinceStart() - before;
  };
  const Pixel grey = Pixel::Of({0.5F, 0.5F, 0.5F, 1});

  EXPECT_THAT(colours(DrawFrame()), ElementsAre(grey, Pixel::Of(kBlue), Pixel::Of(kWhite)));
  EXPECT_EQ(drawCallsOfAFrame(), 2);
  // Another part of the map, still merged.
  quads[1]->lightmapScaleOffset = {0.5F, 0.5F, 0, 0.5F};
  EXPECT_THAT(colours(DrawFrame()), ElementsAre(grey, Pixel::Of(kRed), Pixel::Of(kWhite)));
  EXPECT_EQ(drawCallsOfAFrame(), 2);
  // Another map: merged no more.
  quads[1]->lightmapIndex = 0;
  EXPECT_THAT(colours(DrawFrame()), ElementsAre(grey, Pixel::Of(kGreen), Pixel::Of(kWhite)));
  EXPECT_EQ(drawCallsOfAFrame(), 3);
  // The list changes under them.
  SceneLightmaps::SetLightmaps({SolidTexture(kRed)});
  // The first quad's index 1 is now past the end of the list, so it falls back to white. The
  // middle quad keeps index 0 and takes the new red map.
  EXPECT_THAT(colours(DrawFrame()), ElementsAre(Pixel::Of(kWhite), Pixel::Of(kRed), Pixel::Of(kWhite)));
}

TEST_F(ShadingTest, UnderItsLightMapADiffuseSurfaceTakesNoOtherLight) {
  SceneLightmaps::SetLightmaps({Lightmap()});
  const auto material = Material::Create("Mobile/Diffuse");
  material->SetMainTexture(SolidTexture(kWhite));
  const auto quad = AddQuad(material);
  const Image unlit = DrawFrame();
  quad->lightmapIndex = 0;
  quad->lightmapScaleOffset = {0.5F, 0.5F, 0.5F, 0};
  EXPECT_THAT(DrawFrame().at(32, 24), IsColor(kWhite));
  EXPECT_THAT(unlit.at(32, 24), Not(IsColor(kWhite)));
  // Without second texture coordinates it reads the map at the offset.
  MeshOf(quad).SetUv2s({});
  // With no second coordinates the lookup lands on (0.25, 0.25), the grey texel. Coordinates from
  // 0 to 1 would put the middle pixel near (0.78, 0.78), which is blue.
  quad->lightmapScaleOffset = {1, 1, 0.25F, 0.25F};
  EXPECT_THAT(Middle(), IsColor(Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(ShadingTest, AShaderIsSupportedOnlyWhereEachOfItsPassesCompilesAndLinks) {
  constexpr std::string_view kVertex = "@vertex\nvoid main() { gl_Position = vec4(aPosition, 1.0); }\n";
  // The broken texts fail in different ways: an unknown type, an input that the vertex shader
  // never writes, an integer assigned to a vec4 in the second pass only, and an unknown blend
  // word. Doubled braces make fmt write single ones.
  const struct {
    const char* name;
    std::string text;
    bool isSupported;
  } cases[] = {
      {"Plain", fmt::format("{}@fragment\nvoid main() {{ fragColor = vec4(1.0); }}", kVertex), true},
      {"Misspelt", fmt::format("{}@fragment\nvoid main() {{ fragColor = vec5(1.0); }}", kVertex), false},
      {"Unlinked", fmt::format("{}@fragment\nin vec2 vNowhere;\nvoid main() {{ fragColor = vNowhere.xyxy; }}", kVertex),
       false},
      {"SecondPassBroken",
       fmt::format("{}@pass\n@fragment\nvoid main() {{ fragColor = vec4(1.0); }}\n@pass\n@fragment\n"
                   "void main() {{ fragColor = 1; }}",
                   kVertex),
       false},
      {"Malformed", "@blend sideways\n", false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Shader::Parse(each.name, each.text)->isSupported(), each.isSupported) << each.name;
  }
  EXPECT_FALSE(Shader::Get("Nowhere/Nothing")->isSupported());
  EXPECT_THAT(log.text(), HasSubstr("\"Unlinked\" does not compile"));

  Script script;
  script.Run(R"(
    expect(Host.Shader.Find("Mobile/Diffuse").isSupported, true)
    expect(Host.Shader.Find("Blur").isSupported, true)
  )");
}

}  // namespace
}  // namespace motte::test
