/*
 * Draws the same quads through two shaders that differ only in their name and an @instanced line,
 * and compares the draw calls, the uploads and the pixels. AddQuad() gives its renderers one mesh
 * and one material and puts what differs into their property blocks, which is what lets them join
 * into one call. Draw() counts the calls of one frame; the tests swap materials or edit a block
 * between two such frames.
 */
#include <fmt/format.h>

#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ShaderSource.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// Transparent quads that take their colour, fade and a shift from their property blocks, and a tint from the
/// material unless their block has one.
std::string QuadShader(std::string_view name, std::string_view instanced) {
  // The doubled braces are fmt's way of writing one. An empty `instanced` leaves a blank line, so
  // the rest of the shader is the same for both.
  return fmt::format(R"(@shader {}
@queue 3000
@blend alpha
{}
uniform vec4 _Color;
uniform float _Fade;
uniform mat4 _Shift;
uniform vec4 _Tint;
@vertex
void main() {{ gl_Position = uModelViewProjection * (_Shift * vec4(aPosition, 1.0)); }}
@fragment
void main() {{ fragColor = vec4(_Color.rgb * _Tint.rgb, _Color.a * _Fade); }}
)",
                     name, instanced);
}

class InstancingTest : public Test {
 protected:
  Handle<MeshRenderer> AddQuad(Vector3 position, Color color, float fade, float shift, Vector3 scale = {1, 1, 1}) {
    const auto object = SceneObject::Create("Quad");
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(instanced);
    // The holders share this one mesh, so the renderers differ in nothing but their blocks and
    // transforms.
    object->AddComponent<MeshHolder>()->SetMesh(quad);
    renderer->propertyBlock().SetColor("_Color", color);
    renderer->propertyBlock().SetFloat("_Fade", fade);
    renderer->propertyBlock().SetMatrix("_Shift", Matrix4::Compose({0, shift, 0}, {}, {1, 1, 1}));
    renderers.push_back(renderer);
    return renderer;
  }

  /// The draw calls of one frame, and its picture.
  std::pair<int64_t, Image> Draw() {
    const int64_t before = Drawing::drawCallsSinceStart();
    Image picture = DrawFrame();
    return {Drawing::drawCallsSinceStart() - before, std::move(picture)};
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  Ref<Material> instanced =
      New<Material>(Shader::Parse("a", QuadShader("Test/Instanced", "@instanced _Color _Fade _Shift")));
  Ref<Material> plain = New<Material>(Shader::Parse("b", QuadShader("Test/Plain", "")));
  Ref<Mesh> quad = New<Mesh>();
  std::vector<Handle<MeshRenderer>> renderers;
};

TEST_F(InstancingTest, ARunOfRenderersThatDifferOnlyInInstancedValuesIsOneCallThatLooksLikeThemDrawnOneByOne) {
  quad->SetQuad({-8, -8, 16, 16});
  for (const auto& material : {instanced, plain}) material->SetColor("_Tint", kWhite);
  // A row of overlapping quads, the middle one tinted through its block; a mirrored one and one more, apart.
  AddQuad({-20, 0, 0}, kRed, 0.9F, 2);
  AddQuad({-12, 0, 0}, kGreen, 0.8F, -2);
  // _Tint is not in the @instanced line, so a block that sets it takes this quad out of the run.
  AddQuad({-4, 0, 0}, kWhite, 0.7F, 0)->propertyBlock().SetColor("_Tint", {1, 1, 0, 1});
  AddQuad({4, 0, 0}, kBlue, 0.6F, 3);
  AddQuad({12, 0, 0}, kMagenta, 0.5F, -3);
  // The negative scale reverses the winding of the triangles, which sets this quad apart from the
  // rest.
  AddQuad({20, 16, 0}, kGreen, 1, 0, {-1, 1, 1});
  AddQuad({-24, -16, 0}, kRed, 1, 0);

  // The tinted and the mirrored quad take a call each, and the other five share two. The last quad
  // is added after the mirrored one but lies clear of it, so it joins an earlier run instead of
  // making a fifth call.
  const auto [instancedCalls, instancedPicture] = Draw();
  for (const auto& renderer : renderers) renderer->SetSharedMaterial(plain);
  const auto [plainCalls, plainPicture] = Draw();

  // Two runs either side of the tinted one, which the one after it may not pass; the mirrored one alone.
  EXPECT_EQ(instancedCalls, 4);
  EXPECT_EQ(plainCalls, 7);
  ASSERT_EQ(instancedPicture.width(), plainPicture.width());
  // There is no tolerance: as the quads overlap and blend, a wrong order or value would show.
  int differing = 0;
  for (int y = 0; y < plainPicture.height(); ++y) {
    for (int x = 0; x < plainPicture.width(); ++x)
      differing += instancedPicture.at(x, y) == plainPicture.at(x, y) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
  // World (0, 0) is pixel (32, 24). This check shows that the equal pictures are not both blank.
  EXPECT_THAT(plainPicture.at(-24 + 32, -16 + 24), IsColor(kRed));

  // Scripts read what the latest frame that was drawn cost, not what frames without pixels did.
  for (const auto& renderer : renderers) renderer->SetSharedMaterial(instanced);
  Script script;
  // The materials are swapped back already, but the last frame that was drawn used the plain one.
  script.Run("expect(Host.Drawing.drawCalls, 7)");
  Drawing::DrawFrameNow();
  RunFrames();
  script.Run("expect(Host.Drawing.drawCalls, 4)");
}

TEST_F(InstancingTest, OnlyWhatChangedIsSentAndAShaderThatDeclaresNoSuchUniformIsMalformed) {
  quad->SetQuad({-4, -4, 8, 8});
  instanced->SetColor("_Tint", kWhite);
  // The centres lie at -20, -12, -4, 4, 12 and 20, so quad 3 is the one around pixel 36.
  for (int i = 0; i < 6; ++i) AddQuad({-20.0F + 8 * i, 0, 0}, kGreen, 1, 0);
  Draw();
  const int64_t sent = Drawing::counts().instanceUploads;
  EXPECT_EQ(Draw().first, 1);
  EXPECT_EQ(Drawing::counts().instanceUploads, sent);
  renderers[3]->propertyBlock().SetColor("_Color", kRed);
  const auto [calls, picture] = Draw();
  EXPECT_EQ(calls, 1);
  // The one changed colour costs one upload, and the six quads stay one call.
  EXPECT_EQ(Drawing::counts().instanceUploads, sent + 1);
  EXPECT_THAT(picture.at(36, 24), IsColor(kRed));
  EXPECT_THAT(picture.at(28, 24), IsColor(kGreen));

  // A name without a uniform, a sampler, which counts as not declared, and no names at all.
  const struct {
    const char* text;
    const char* fault;
  } malformed[] = {
      {"@instanced _Missing\n@vertex\nvoid main() { gl_Position = vec4(0.0); }\n@fragment\nvoid main() {}",
       "The instanced _Missing is not declared"},
      {"@instanced _Map\nuniform sampler2D _Map;\n@vertex\nvoid main() { gl_Position = vec4(0.0); }\n@fragment\n"
       "void main() {}",
       "The instanced _Map is not declared"},
      {"@instanced\n@vertex\nvoid main() { gl_Position = vec4(0.0); }\n@fragment\nvoid main() {}",
       "@instanced takes the names"},
  };
  for (const auto& each : malformed) EXPECT_THAT(ShaderSource::Parse(each.text).error, HasSubstr(each.fault));
}

}  // namespace
}  // namespace motte::test
