/*
 * Renders small scenes and checks the resulting pixels, counters and log texts. The fixture's
 * camera maps one unit to one pixel of a 64 by 48 picture, with the world's origin at pixel (32,
 * 24), and AddQuad() without a rectangle makes a quad 16 units wide and high around its position.
 * DrawFrame() and Middle() draw a fresh frame, so a change to the scene shows at the next call,
 * while RunFrames() lets frames pass that need not reach the screen. Painted() and WithFragment()
 * make a new material for each call.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "host/core/Digest.h"
#include "host/files/Builtin.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/render/Display.h"
#include "host/render/Drawing.h"
#include "host/render/FramePainter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ShaderSource.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

Ref<Material> Painted(Color color, std::string_view shader = "Unlit/Transparent") {
  auto material = Material::Create(shader);
  material->SetMainColor(color);
  return material;
}

Ref<Material> WithFragment(std::string_view name, std::string_view fragment) {
  return New<Material>(Shader::Parse(std::string(name), fmt::format(R"(@vertex
void main() {{ gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }}
@fragment
{})",
                                                                    fragment)));
}

/// Red at the bottom left, green at the bottom right, blue at the top left and white at the top right.
Image FourColors() {
  Image image(2, 2, Pixel::Of(kWhite));
  image.at(0, 0) = Pixel::Of(kRed);
  image.at(1, 0) = Pixel::Of(kGreen);
  image.at(0, 1) = Pixel::Of(kBlue);
  return image;
}

class RenderTest : public Test {
 protected:
  static Pixel Middle() { return DrawFrame().at(32, 24); }

  Handle<Camera> camera = MakePixelCamera(64, 48);
  LogCapture log;
};

TEST_F(RenderTest, AnImageKeepsItsWayUpFromFileToScreenToFile) {
  const auto texture = Texture::Decode("four.png", FourColors().EncodePng());
  texture->filter = TextureFilter::Point;
  const auto material = Material::Create("Unlit/Texture");
  material->SetMainTexture(texture);
  AddQuad(material, {10, 4, 0});
  const std::string path = Roots::persistent + "/shot.png";
  Screen::Capture(path);
  RunFrames();

  const Image image = Image::Decode(Files::Read(path));
  EXPECT_EQ(InkBounds(image), (Rect{34, 20, 16, 16}));
  EXPECT_THAT(image.at(34, 20), IsColor(kRed));
  EXPECT_THAT(image.at(49, 20), IsColor(kGreen));
  EXPECT_THAT(image.at(34, 35), IsColor(kBlue));
  // A file from elsewhere, one pixel wide: red above blue.
  const Image foreign = Image::Decode(Base64::Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAADUlEQVR4nGP4zwAC/wEIAAH/2ZC7NQAAAABJRU5ErkJggg=="));
  // Row 1 is the upper one. The round trip above would also succeed if encoding and decoding both
  // turned the picture over; a file from elsewhere would not.
  EXPECT_THAT(foreign.at(0, 1), IsColor(kRed));
}

TEST_F(RenderTest, OrderIsBySortingOrderThenQueueThenDistanceThenAge) {
  const auto red = AddQuad(Painted(kRed)), green = AddQuad(Painted(kGreen));
  EXPECT_THAT(Middle(), IsColor(kGreen));
  // Each step from here gives one quad the lead by a stronger rule than the last, so the steps
  // must stay in this order.
  red->transform().SetPosition({0, 0, -1});
  EXPECT_THAT(Middle(), IsColor(kRed));
  green->sharedMaterial()->SetRenderQueue(3001);
  EXPECT_THAT(Middle(), IsColor(kGreen));
  // The renderer's own queue counts instead of its material's.
  red->renderQueue = 3002;
  EXPECT_THAT(Middle(), IsColor(kRed));
  green->sortingOrder = 1;
  EXPECT_THAT(Middle(), IsColor(kGreen));

  // What is opaque hides what lies behind it, whatever the order.
  AddQuad(Painted(kBlue, "Unlit/Color"), {0, 0, -2});
  EXPECT_THAT(Middle(), IsColor(kBlue));
  // Drawn after the opaque quad in spite of its order of -5, or the blue could not show through.
  AddQuad(Painted({1, 0, 0, 0.5F}), {0, 0, -3})->sortingOrder = -5;
  EXPECT_THAT(Middle(), IsColor(Color{0.5F, 0, 0.5F, 1}));
}

// Drawing leaves out the depth test only while nothing has written depth since the target was cleared.
TEST_F(RenderTest, WhatIsOpaqueHidesWhatIsDrawnBehindItLaterByAnotherCameraIntoTheSameTarget) {
  // The camera for `other` draws between the two that share `kept`. Changing targets must not lose
  // track of the depth already in `kept`, or the last camera would draw without a test and put red
  // over the blue.
  const Ref<RenderTexture> kept = New<RenderTexture>(64, 48), other = New<RenderTexture>(64, 48);
  const auto cameraOf = [](int layer, const Ref<RenderTexture>& target, CameraClear clear, float depth) {
    const auto each = MakePixelCamera(64, 48);
    each->layerMask = 1 << layer;
    each->targetTexture = target;
    each->clear = clear;
    each->depth = depth;
    return each;
  };
  camera->layerMask = 0;
  cameraOf(1, kept, CameraClear::Color, 0);
  cameraOf(2, other, CameraClear::Color, 1);
  cameraOf(3, kept, CameraClear::Nothing, 2);
  AddQuad(Painted(kBlue, "Unlit/Color"), {0, 0, -2})->sceneObject().SetLayer(1);
  AddQuad(Painted(kGreen), {0, 0, 5})->sceneObject().SetLayer(2);
  // Transparent and behind the opaque quad, with a depth test only.
  AddQuad(Painted(kRed), {0, 0, 5}, {-16, -16, 32, 32})->sceneObject().SetLayer(3);
  RunFrames();
  const Image picture = kept->ReadPixels();
  EXPECT_THAT(picture.at(32, 24), IsColor(kBlue));
  // x 20 is 12 units left of the centre: outside the blue quad, inside the red one, which reaches
  // 16.
  EXPECT_THAT(picture.at(20, 24), IsColor(kRed));
  EXPECT_THAT(other->ReadPixels().at(32, 24), IsColor(kGreen));
}

// A camera that clears only the colour draws over what it cleared, behind the depth that the camera before it left.
TEST_F(RenderTest, ACameraThatClearsOnlyTheColourKeepsTheDepthBeforeIt) {
  const Ref<RenderTexture> target = New<RenderTexture>(64, 48);
  for (const auto& [layer, clear, depth] :
       {std::tuple{1, CameraClear::Color, 0.0F}, {2, CameraClear::ColorOnly, 1.0F}}) {
    const auto each = MakePixelCamera(64, 48);
    each->layerMask = 1 << layer;
    each->targetTexture = target;
    each->clear = clear;
    each->backgroundColor = kBlack;
    each->depth = depth;
  }
  camera->layerMask = 0;
  AddQuad(Painted(kBlue, "Unlit/Color"), {0, 0, -2})->sceneObject().SetLayer(1);
  AddQuad(Painted(kRed, "Unlit/Color"), {0, 0, 5}, {-16, -16, 32, 32})->sceneObject().SetLayer(2);
  RunFrames();
  const Image picture = target->ReadPixels();
  // The colour of the blue quad is cleared but its depth is not, so the red behind it fails the
  // test and the background stays.
  EXPECT_THAT(picture.at(32, 24), IsColor(kBlack));
  EXPECT_THAT(picture.at(20, 24), IsColor(kRed));
}

TEST_F(RenderTest, BackFacesAreCulledButMirroredFrontsAreNot) {
  const auto quad = AddQuad(Painted(kRed, "Unlit/Color"));
  // Mirroring reverses the winding on screen, and culling has to allow for that. The half turn
  // below shows the real back, which stays culled.
  quad->transform().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(Middle(), IsColor(kRed));
  quad->transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_THAT(Middle(), IsColor(kBlack));
}

TEST_F(RenderTest, CamerasDrawTheirLayersByDepthIntoTheirViewports) {
  // Nearer than the green quad and over the whole view, so green shows only where the depth is
  // cleared in between.
  AddQuad(Painted(kRed, "Unlit/Color"), {0, 0, -5}, {-100, -100, 200, 200});
  AddQuad(Painted(kGreen))->sceneObject().SetLayer(31);
  camera->layerMask = 1;
  const auto inset = MakePixelCamera(64, 48);
  // Only bit 31 is set, which stands for layer 31.
  inset->layerMask = INT32_MIN;
  inset->clear = CameraClear::Depth;
  inset->viewport = {0.5F, 0.5F, 0.5F, 0.5F};
  // These are the bounds of what is not red. The inset shows the scene at half size around (48,
  // 36), so the 16 wide quad covers 44 to 52 by 32 to 40.
  EXPECT_EQ(InkBounds(DrawFrame(), kRed), (Rect{44, 32, 8, 8}));
  inset->clear = CameraClear::Color;
  EXPECT_EQ(InkBounds(DrawFrame(), kRed), (Rect{32, 24, 32, 24}));
  // Now the inset is drawn first and then covered by the other camera, so nothing but red is left.
  inset->depth = -1;
  EXPECT_EQ(InkBounds(DrawFrame(), kRed), Rect{});
  EXPECT_EQ(Camera::ForLayer(31), inset);
}

TEST_F(RenderTest, ConversionsAgreeWithWhatIsDrawn) {
  camera->transform().SetPosition({3, 5, -40});
  camera->transform().SetEulerAngles({10, -5, 20});
  // The camera is moved, turned and scaled and its viewport starts at x 16; a conversion that
  // treats one of these unlike the drawing does misses the point.
  camera->transform().SetLocalScale({3, 3, 3});
  camera->viewport = {0.25F, 0, 0.75F, 1};
  camera->nearClip = 1;
  const Vector3 point{6, 4, 2};
  AddQuad(Painted(kRed), point, {-2, -2, 4, 4});
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Distance(InkBounds(DrawFrame()).center(), onScreen.xy()), 1);
    // The z of a screen point carries the depth, without which there would be no way back.
    EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point));
    const Ray ray = camera->ScreenPointToRay(onScreen);
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
  }
}

TEST_F(RenderTest, AValueComesFromTheBlockTheMaterialOrTheGlobals) {
  const auto material = WithFragment("Tint", R"(uniform vec4 _Tint;
    void main() {
      fragColor = _Tint;
    #ifdef SWAPPED
      fragColor = fragColor.bgra;
    #endif
    })");
  const auto left = AddQuad(material, {-16, 0, 0});
  AddQuad(material);
  Shader::globals().SetColor("_Tint", kBlue);
  EXPECT_THAT(Middle(), IsColor(kBlue));
  material->SetColor("_Tint", kRed);
  left->propertyBlock().SetColor("_Tint", kGreen);
  const Image image = DrawFrame();
  EXPECT_THAT(image.at(16, 24), IsColor(kGreen));
  EXPECT_THAT(image.at(32, 24), IsColor(kRed));
  // The keyword turns on the #ifdef branch, where red and blue change places.
  material->SetKeyword("SWAPPED", true);
  EXPECT_THAT(Middle(), IsColor(kBlue));
  EXPECT_THAT([&] { material->SetKeyword("A\nvoid", true); }, FailsWith("keyword"));
}

TEST_F(RenderTest, OwnMaterialsAreCopiedOnceAndGoWithTheRenderer) {
  const auto shared = Painted(kRed);
  const auto quad = AddQuad(shared);
  // The first call copies the shared material, and later calls return that copy. The renderer owns
  // it, so this handle goes empty with the renderer.
  const Handle<Material> own = quad->material();
  own->SetMainColor(kGreen);
  EXPECT_EQ(quad->material().get(), own.get());
  EXPECT_EQ(shared->color(), kRed);
  EXPECT_THAT(Middle(), IsColor(kGreen));
  quad->DestroyNow();
  EXPECT_FALSE(own);
}

TEST_F(RenderTest, EditsAreUploadedOnceAndEachPartTakesItsMaterial) {
  const auto texture = SolidTexture(kWhite, 1, 1);
  const auto quad = AddQuad(Painted(kWhite));
  quad->sharedMaterial()->SetMainTexture(texture);
  DrawFrame();
  MeshOf(quad).SetColors(std::vector(4, Color{1, 1, 0, 1}));
  texture->Write(0, 0, 1, 1, std::array<uint8_t, 4>{0, 255, 255, 255});
  // Yellow vertices times a cyan texel: (1, 1, 0) x (0, 1, 1) = (0, 1, 0).
  EXPECT_THAT(Middle(), IsColor(kGreen));

  const Drawing::Counts before = Drawing::counts();
  DrawFrame();
  EXPECT_EQ(Drawing::counts().drawCalls, before.drawCalls + 1);
  EXPECT_EQ(Drawing::counts().meshUploads, before.meshUploads);
  EXPECT_EQ(Drawing::counts().textureUploads, before.textureUploads);

  // One colour does not fit four vertices; the parts below show their materials' colours and not
  // black.
  MeshOf(quad).SetColors({kBlack});
  MeshOf(quad).SetTriangles({0, 1, 2});
  // The corners run from bottom left by top left and top right to bottom right, so part 0 is the
  // upper left half and part 1 the lower right.
  MeshOf(quad).SetTriangles({2, 3, 0}, 1);
  quad->SetSharedMaterials({Painted(kRed), Painted(kBlue)});
  const Image image = DrawFrame();
  EXPECT_THAT(image.at(25, 30), IsColor(kRed));
  EXPECT_THAT(image.at(38, 17), IsColor(kBlue));

  MeshOf(quad).name = "torn";
  // Index 1,000,000 lies beyond the four vertices: nothing red is drawn and the log names the
  // mesh.
  MeshOf(quad).SetTriangles({0, 1, 1'000'000});
  EXPECT_EQ(CountPixels(DrawFrame(), kRed), 0);
  EXPECT_EQ(log.Count("torn"), 1);
}

TEST_F(RenderTest, ShadersReadTheSecondUvsAndTheTangents) {
  // Red and green from the second uvs, blue where the bitangent is mirrored.
  const auto material = New<Material>(Shader::Parse("Streams", R"(varying vec2 vUv2;
varying float vMirrored;
@vertex
void main() {
  vUv2 = aUv2;
  vMirrored = aTangent.w < 0.0 ? 1.0 : 0.0;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
@fragment
void main() { fragColor = vec4(vUv2, vMirrored, 1.0); })"));
  // Each mesh leaves out the other's stream, so the defaults are tested too: `mirrored` is pure
  // blue only if missing uvs read as (0, 0).
  const auto banded = AddQuad(material, {-16, 0, 0}), mirrored = AddQuad(material, {16, 0, 0});
  MeshOf(banded).SetUv2s({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  MeshOf(mirrored).SetTangents(std::vector(4, Vector4{1, 0, 0, -1}));
  const Image image = DrawFrame();
  // Pixel centres lie half a pixel into the quad, which is 16 wide.
  constexpr float kNear = 0.5F / 16, kFar = 1 - kNear;
  // The quad covers pixels 8 to 23, so its first pixel centre has the uv 0.5 / 16 = 0.03125 and
  // its last 0.96875.
  EXPECT_THAT(image.at(8, 16), IsColor(Color{kNear, kNear, 0, 1}));
  EXPECT_THAT(image.at(23, 16), IsColor(Color{kFar, kNear, 0, 1}));
  EXPECT_THAT(image.at(8, 31), IsColor(Color{kNear, kFar, 0, 1}));
  EXPECT_THAT(image.at(48, 24), IsColor(kBlue));

  // A stream set again is uploaded again; one taken away gives the default.
  MeshOf(banded).SetUv2s(std::vector(4, Vector2{1, 1}));
  // An empty list takes the stream away; the default tangent is not mirrored, so the blue goes.
  MeshOf(mirrored).SetTangents({});
  const Image changed = DrawFrame();
  EXPECT_THAT(changed.at(16, 24), IsColor(Color{1, 1, 0, 1}));
  EXPECT_THAT(changed.at(48, 24), IsColor(kBlack));
}

TEST_F(RenderTest, AHolderEditsACopyOfItsOwnAndTheCopiesOfATemplateNeverShareAnEdit) {
  const auto shared = New<Mesh>();
  shared->name = "tile";
  shared->SetQuad({-8, -8, 16, 16});
  const auto holder = SceneObject::CreateDormant("Template")->AddComponent<MeshHolder>();
  holder->sharedMesh = shared;
  const auto first = SceneObject::Instantiate(holder->sceneObject())->GetComponent<MeshHolder>();
  const auto second = SceneObject::Instantiate(holder->sceneObject())->GetComponent<MeshHolder>();
  EXPECT_EQ(first->sharedMesh, shared);

  // mesh() copies the shared mesh on its first call and puts the copy in sharedMesh; later calls
  // return the same copy.
  const Handle<Mesh> own = first->mesh();
  own->SetColors(std::vector(4, kRed));
  EXPECT_EQ(first->mesh().get(), own.get());
  EXPECT_EQ(first->sharedMesh.get(), own.get());
  EXPECT_EQ(own->name, "tile");
  EXPECT_EQ(own->vertices(), shared->vertices());
  EXPECT_EQ(own->triangles(), shared->triangles());
  second->mesh()->SetVertices({});
  EXPECT_TRUE(shared->colors().empty());
  EXPECT_EQ(shared->vertices().size(), 4);
  EXPECT_NE(second->mesh().get(), own.get());

  // A copy of a live holder shares what the holder had as its own until it edits it too.
  const auto third = SceneObject::Instantiate(first->sceneObject())->GetComponent<MeshHolder>();
  // What is one holder's own is a shared mesh to its copy, which therefore makes another before it
  // edits.
  EXPECT_EQ(third->sharedMesh.get(), own.get());
  EXPECT_NE(third->mesh().get(), own.get());
  EXPECT_EQ(third->mesh()->colors(), own->colors());

  // The third holder let go of this mesh when it made its copy above, so the first was its last
  // owner.
  first->sceneObject().DestroyNow();
  EXPECT_FALSE(own);

  // Another shared mesh is copied again; a mesh that is given is edited in place.
  second->sharedMesh = shared;
  // Assigning sharedMesh makes the holder forget its own copy, so the next mesh() copies again.
  EXPECT_NE(second->mesh(), shared);
  const auto given = New<Mesh>();
  second->SetMesh(given);
  EXPECT_EQ(second->mesh(), given);
  EXPECT_EQ(SceneObject::Create()->AddComponent<MeshHolder>()->mesh()->vertices().size(), 0);

  Script script;
  script.Set("holder", third);
  // Reading `holder.mesh` copies as mesh() does; assigning it hands the mesh over as SetMesh()
  // does.
  script.Run(R"(
    local shared = Host.Mesh()
    holder.sharedMesh = shared
    local own = holder.mesh
    expect(own == shared, false)
    expect(holder.mesh == own and holder.sharedMesh == own, true)
    own.uv2 = {Host.Vector2(1, 0.5)}
    own.tangents = {Host.Vector4(1, 0, 0, -1)}
    expect(own.uv2[1].y + own.tangents[1].w, -0.5)
    holder.mesh = shared
    expect(holder.mesh, shared)
  )");
}

TEST_F(RenderTest, ComponentsHearWhenTheirRendererIsSeenAndWhenItIsNotSeen) {
  struct Watcher : Component {
    void OnBecameVisible() override {
      calls += "visible ";
      if (onVisible) onVisible();
    }
    void OnBecameInvisible() override { calls += "invisible "; }
    std::string calls;
    std::function<void()> onVisible;
  };
  // Spans x 31 to 47, one unit inside the edge at 32; moved to 41 it starts at 33 and is out of
  // view.
  const auto quad = AddQuad(Painted(kRed), {39, 0, 0});
  const auto watcher = quad->sceneObject().AddComponent<Watcher>();
  const auto other = AddQuad(Painted(kRed), {-39, 0, 0});
  const auto otherWatcher = other->sceneObject().AddComponent<Watcher>();
  RunFrames(2);
  EXPECT_EQ(watcher->calls, "visible ");
  quad->transform().SetPosition({41, 0, 0});
  RunFrames(2);
  quad->transform().SetPosition({0, 0, 0});
  RunFrames();
  EXPECT_EQ(watcher->calls, "visible invisible visible ");

  // Disabling counts as leaving the view; hooks may change the scene, and may fail.
  quad->SetEnabled(false);
  // No frame has run since: disabling tells the component at once.
  EXPECT_EQ(watcher->calls, "visible invisible visible invisible ");
  quad->SetEnabled(true);
  // Off and on between two frames, so its watcher has heard that it is invisible and waits for it
  // to be seen again.
  other->SetEnabled(false);
  other->SetEnabled(true);
  watcher->onVisible = [&] {
    // Goes off before its own turn comes, so its watcher must not hear of becoming visible, in
    // this frame or the next.
    other->SetEnabled(false);
    AddQuad(Painted(kRed));
    throw Error("the hook failed");
  };
  RunFrames();
  EXPECT_EQ(watcher->calls, "visible invisible visible invisible visible ");
  EXPECT_EQ(otherWatcher->calls, "visible invisible ");
  EXPECT_EQ(log.Count("the hook failed"), 1);
  RunFrames();
  EXPECT_EQ(otherWatcher->calls, "visible invisible ");
}

TEST_F(RenderTest, ASpriteShowsItsRegionAroundItsPivotAndIsClippedByPanels) {
  const auto texture = New<Texture>(FourColors());
  texture->filter = TextureFilter::Point;
  const auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
  // The region is the white texel at the top right. At 1/16 texel a unit it is 16 units wide, and
  // the pivot at its top left puts it right of and below the origin: 32 to 48 by 8 to 24.
  renderer->sprite = New<Sprite>(texture, Rect{1, 1, 1, 1}, Vector2{0, 1}, 1.0F / 16);
  renderer->color = kGreen;
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{32, 8, 16, 16}));
  EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 256);

  // The clip values go to the renderer's own copy. Together the two ranges cut off the right half
  // and the lowest 4 rows.
  const auto material = renderer->material();
  material->SetVector("_ClipRange0", {0.5F, 0.5F, 0.125F, -0.5F});
  material->SetVector("_ClipRange1", {0.5F, 0.5F, 0.5F, -0.25F});
  for (const char* name : {"_ClipArgs0", "_ClipArgs1"}) material->SetVector(name, {1000, 1000, 0, 1});
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{32, 12, 8, 12}));
}

TEST_F(RenderTest, VisibilityAndItsHookNeedNoDevice) {
  // "None" in a process of its own; an earlier test may have opened the device.
  const std::string device = Display::deviceName();
  const auto quad = AddQuad(Painted(kRed), {39, 0, 0});
  const auto meshless = SceneObject::Create()->AddComponent<MeshRenderer>();
  int calls = 0;
  quad->aboutToRender.Add([&](Camera&) { ++calls; });
  RunFrames();
  EXPECT_TRUE(quad->isVisible() && meshless->isVisible());
  quad->transform().SetPosition({41, 0, 0});
  RunFrames();
  EXPECT_FALSE(quad->isVisible());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Display::deviceName(), device);
}

TEST_F(RenderTest, HooksMayChangeTheSceneOrFail) {
  const auto first = AddQuad(Painted(kRed)), second = AddQuad(Painted(kBlue));
  first->aboutToRender.Add([&](Camera& seer) {
    // A renderer still to be drawn goes, and 40 more come, out of view but enough to make a list
    // of renderers grow while it is walked.
    second->sceneObject().DestroyNow();
    for (int i = 0; i < 40; ++i) AddQuad(Painted(kBlue), {500, 0, 0});
    first->sharedMaterial()->SetMainColor(kGreen);
    // Drawing within a drawing is refused and logged, and the frame goes on.
    seer.Render();
  });
  camera->AddImageHook([](RenderTexture&, RenderTexture&) { throw Error("hook failed"); });
  EXPECT_THAT(Middle(), IsColor(kGreen));
  EXPECT_EQ(log.Count("while a drawing is under way"), 1);
  EXPECT_EQ(log.Count("hook failed"), 1);
}

TEST_F(RenderTest, ARendererThatAHookDisablesLeavesTheOtherCamerasSeeingWhatTheySaw) {
  constexpr Rect kSmall{-4, -4, 8, 8};
  const auto gone = AddQuad(Painted(kWhite), {-20, 0, 0}, kSmall);
  const auto hooked = AddQuad(Painted(kRed), {}, kSmall);
  AddQuad(Painted(kBlue), {20, 0, 0}, kSmall)->sceneObject().SetLayer(1);
  AddQuad(Painted(kGreen), {0, 16, 0}, kSmall);
  // Removing a renderer in the middle of a frame must not shift what the other camera finds to
  // draw, here the blue quad.
  hooked->aboutToRender.Add([&](Camera&) { gone->SetEnabled(false); });
  camera->layerMask = 1;
  const auto other = MakePixelCamera(64, 48);
  other->layerMask = 2;
  other->clear = CameraClear::Nothing;
  other->depth = 1;
  for (int frame = 0; frame < 3; ++frame) {
    Drawing::DrawFrameNow();
    const Image picture = Screen::ReadPixels();
    EXPECT_THAT(picture.at(32 + 20, 24), IsColor(kBlue));
    EXPECT_THAT(picture.at(32 - 20, 24), IsColor(kBlack));
    EXPECT_THAT(picture.at(32, 24), IsColor(kRed));
  }
}

TEST_F(RenderTest, TheWindowIsToldOnceAFrameBeforeAnythingIsDrawn) {
  const auto quad = AddQuad(Painted(kRed), {});
  std::vector<std::string> events;
  // No count can be -1, so a hook that did not run would fail the first comparison.
  int64_t drawCallsAtHook = -1;
  FramePainter& painter = FramePainter::instance();
  painter.beforeDrawing = [&] {
    events.emplace_back("before drawing");
    drawCallsAtHook = Drawing::drawCallsSinceStart();
  };
  quad->aboutToRender.Add([&](Camera&) { events.emplace_back("quad"); });
  for (int frame = 0; frame < 2; ++frame) {
    const int64_t drawCallsBefore = Drawing::drawCallsSinceStart();
    Drawing::DrawFrameNow();
    EXPECT_EQ(drawCallsAtHook, drawCallsBefore);
    EXPECT_GT(Drawing::drawCallsSinceStart(), drawCallsBefore);
  }
  // The painter outlives this test, while the hook refers to the test's local variables.
  painter.beforeDrawing = nullptr;
  EXPECT_THAT(events, ElementsAre("before drawing", "quad", "before drawing", "quad"));
  EXPECT_THAT(Screen::ReadPixels().at(32, 24), IsColor(kRed));
}

TEST(ImageTest, APngWhosePiecesClaimMoreThanTheFileIsRefusedUnread) {
  const std::string png = FourColors().EncodePng();
  EXPECT_EQ(Image::Decode(png).width(), 2);
  // The length of the chunk after the header, as a few damaged bytes could make it: 1.7 GB.
  std::string damaged = png;
  // The signature takes 8 bytes and the header chunk 25, so the next chunk's length stands at byte
  // 33.
  damaged.replace(33, 4, "\x66\x66\x65\x0E");
  EXPECT_THAT([&] { Image::Decode(damaged); }, ThrowsMessage<Error>(HasSubstr("pieces are damaged")));
  EXPECT_THAT([&] { Image::Decode(png.substr(0, png.size() - 12)); }, ThrowsMessage<Error>(HasSubstr("damaged")));
}

TEST_F(RenderTest, ImageHooksAreChainedAndDrawFramesOnlyWhileTheyAreSet) {
  AddQuad(Painted(kRed), {8, 8, 0});
  const auto still = New<RenderTexture>(16, 12);
  const auto swap = WithFragment("Swap", R"(uniform sampler2D _MainTex;
    void main() { fragColor = texture(_MainTex, gl_FragCoord.xy / uViewport.zw).bgra; })");
  // Declared before they are set, since each hook names itself in order to remove itself.
  Camera::ImageHook swapOnce, keepOnce;
  swapOnce = [&](RenderTexture& source, RenderTexture& destination) {
    Drawing::CopyImage(source, destination, swap.get());
    camera->RemoveImageHook(swapOnce);
  };
  keepOnce = [&](RenderTexture& source, RenderTexture& destination) {
    Drawing::CopyImage(source, *still);
    Drawing::CopyImage(source, destination);
    camera->RemoveImageHook(keepOnce);
  };
  camera->AddImageHook(swapOnce);
  camera->AddImageHook(keepOnce);
  const int64_t framesBefore = Drawing::counts().frames;
  EXPECT_THAT(DrawFrame().at(40, 32), IsColor(kBlue));
  RunFrames(3);
  // The three frames after the hooks are gone draw nothing.
  EXPECT_EQ(Drawing::counts().frames - framesBefore, 1);
  // The copy is a quarter of the screen each way: the quad at 32 to 48 by 24 to 40 becomes 8 to 12
  // by 6 to 10. Its blue shows that the second hook was given the first one's result.
  EXPECT_EQ(InkBounds(still->ReadPixels()), (Rect{8, 6, 4, 4}));
  EXPECT_THAT(still->ReadPixels().at(9, 7), IsColor(kBlue));
}

TEST_F(RenderTest, ATargetTextureIsDrawnBeforeTheScreenThatShowsIt) {
  const auto maker = MakePixelCamera(64, 48);
  // By its depth alone this camera would come after the screen's, yet its texture has to be ready
  // first.
  maker->depth = 9;
  maker->layerMask = 0;
  maker->backgroundColor = kGreen;
  maker->targetTexture = New<RenderTexture>(8, 8);
  AddQuad(Painted(kWhite))->sharedMaterial()->SetMainTexture(maker->targetTexture);
  EXPECT_THAT(Middle(), IsColor(kGreen));
  maker->backgroundColor = kRed;
  // Drops what was drawn. The frame after it fills the texture again, although nothing asks for
  // the screen.
  maker->targetTexture->Release();
  RunFrames();
  EXPECT_THAT(maker->targetTexture->ReadPixels().at(0, 0), IsColor(kRed));
}

TEST_F(RenderTest, EachBlurPassSpreadsAlongItsAxis) {
  // From a single white pixel, the bounds of the ink show how far a pass spreads, so {9, 1} is a
  // blur along x.
  Image dot(32, 32, Pixel::Of(kBlack));
  dot.at(16, 16) = Pixel::Of(kWhite);
  const struct {
    const char* shader;
    int pass;
    Vector2 spread;
  } cases[] = {{"Blur", 0, {9, 1}},
               {"Blur", 1, {1, 9}},
               {"Custom/RapidBlurEffect", 0, {3, 3}},
               {"Custom/RapidBlurEffect", 1, {1, 9}},
               {"Custom/RapidBlurEffect", 2, {9, 1}}};
  const auto image = RenderTexture::GetTemporary(32, 32);
  for (const auto& each : cases) {
    const auto material = Material::Create(each.shader);
    material->SetFloat("_DownSampleValue", 1);
    Drawing::CopyImage(*New<Texture>(dot), *image);
    // Source and destination are the same image, which CopyImage() has to allow for. The dot is
    // put back before each case because this pass writes over it.
    Drawing::CopyImage(*image, *image, material.get(), each.pass);
    EXPECT_EQ(InkBounds(image->ReadPixels()).size(), each.spread) << each.shader << " " << each.pass;
    EXPECT_THAT([&] { Drawing::CopyImage(*Texture::White(), *image, material.get(), 3); }, FailsWith("no pass 3"));
  }
}

TEST_F(RenderTest, ATemporaryIsLentToOneHolderAtATime) {
  const auto first = RenderTexture::GetTemporary(8, 8);
  RenderTexture::ReleaseTemporary(first);
  // Released twice on purpose: of the two requests that follow, only one may get it.
  RenderTexture::ReleaseTemporary(first);
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
  EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
  RenderTexture::ReleaseTemporary(first);
  // After 100 idle frames the pool has let go of it, and the test holds the one reference.
  RunFrames(100);
  EXPECT_EQ(first->ownerCount(), 1);
}

TEST_F(RenderTest, BadContentIsLoggedOnceByNameAndDrawnAsAPlaceholder) {
  const auto showing = [](std::string name, std::string_view bytes) {
    auto material = Painted(kWhite);
    material->SetMainTexture(Texture::Decode(std::move(name), bytes));
    return material;
  };
  const std::pair<const char*, std::function<Ref<Material>()>> cases[] = {
      {"No/Such", [] { return Material::Create("No/Such"); }},
      {"typo.shader", [] { return WithFragment("typo.shader", "void main() { fragColour = 1; }"); }},
      {"odd.shader", [] { return WithFragment("odd.shader", "@blend sideways"); }},
      {"text.png", [&] { return showing("text.png", "not an image"); }},
      {"cut.png", [&] { return showing("cut.png", FourColors().EncodePng().substr(0, 45)); }}};
  for (const auto& [name, make] : cases) {
    // Made twice and drawn twice, to show that the message still comes once.
    make();
    const auto quad = AddQuad(make());
    DrawFrame();
    EXPECT_GE(CountPixels(DrawFrame(), kMagenta), 128) << name;
    EXPECT_EQ(log.Count(name), 1) << log.text();
    quad->sceneObject().DestroyNow();
  }
  EXPECT_THAT(log.text(), HasSubstr("0:4(")) << "The compiler counts the lines of the file";
}

TEST_F(RenderTest, AGamesShaderHidesTheBuiltInOneWhileItLives) {
  auto own = Shader::Parse("file", "@shader Sprite\n@queue 7\n@vertex\n@fragment\n");
  EXPECT_EQ(Material::Create("Sprite")->renderQueue(), 7);
  // The material above was a temporary and is gone, so this was the last reference held here.
  own = nullptr;
  EXPECT_EQ(Material::Create("Sprite")->renderQueue(), 3000);
}

TEST_F(RenderTest, EveryBuiltInShaderCompiles) {
  for (const Builtin::File& file : Builtin::All()) {
    // A material asks for the name inside the file, not for its path. The quad gets the shader
    // drawn, so that a failure to compile reaches the log.
    if (file.path.ends_with(".shader")) AddQuad(Material::Create(ShaderSource::Parse(file.bytes).name));
  }
  DrawFrame();
  // Guards against a loop that found no shaders and so left the log empty.
  EXPECT_GT(Drawing::counts().drawCalls, 8);
  EXPECT_EQ(log.text(), "");
}

TEST_F(RenderTest, WithoutADriverThereIsOneMessageAndTheFramesGoOn) {
  // The device is looked for once a process, so the test has a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs the test from its start, sets the variable before the first look for a device
  // and gives its result as the exit code: 0 only if the quad counts as visible, no image hook
  // ran, ReadPixels() threw and the log has one message for all the frames.
  EXPECT_EXIT(
      {
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "none", 1);
        const auto quad = AddQuad(Painted(kRed));
        bool hooked = false;
        camera->AddImageHook([&](RenderTexture&, RenderTexture&) { hooked = true; });
        RunFrames(3);
        const bool refused = [] {
          try {
            Screen::ReadPixels();
            return false;
          } catch (const Error& failure) {
            return failure.message().find("OpenGL ES 3 is not available") != std::string::npos;
          }
        }();
        _exit(quad->isVisible() && !hooked && refused && log.Count("OpenGL ES 3 is not available") == 1 ? 0 : 1);
      },
      ExitedWithCode(0), "");
}

TEST_F(RenderTest, TheResolutionFollowsTheDisplayThroughTurnsAndResizes) {
  std::vector<std::pair<int, int>> sizes;
  Screen::SetDisplaySize(1080, 2340);
  const Ref<Object> listener = New<Object>();
  Screen::resized().Add({listener.get(), [&] { sizes.emplace_back(Screen::width(), Screen::height()); }});
  Screen::SetResolution(590, 1280);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // From one landscape to the other the size stays the same, so the listener hears nothing.
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::displayWidth(), 2340);
  // A tenth of the display, upright again: the resolution keeps its share of it, and 1280 x 590
  // becomes 59 x 128.
  Screen::SetDisplaySize(108, 234);
  EXPECT_THAT(sizes, ElementsAre(Pair(590, 1280), Pair(1280, 590), Pair(59, 128)));
  EXPECT_EQ(DrawFrame().width(), 59);
}

TEST_F(RenderTest, ScriptsDrawAndCannotBreakIt) {
  Script script;
  script.Set("camera", camera);
  script.Set("quad", AddQuad(nullptr));
  // After the refused calls the camera draws with its target, shader and material unloaded, then
  // with NaN and impossible settings. Those last draws have no expected picture; the script only
  // has to get to its end.
  script.Run(R"(
    local material = Host.Material("Unlit/Color")
    material:SetColor(Host.Shader.PropertyToId("_Color"), Host.Color(0, 1, 0, 1))
    quad.sharedMaterial = material
    frames(1)
    expect(Host.Screen.ReadPixels():GetPixel(32, 24).g, 1)

    fails("impossible", Host.RenderTexture, 0, 5)
    fails("impossible", Host.Screen.SetResolution, 100000, 5)
    fails("orientation", function() Host.Screen.orientation = 99 end)
    fails("negative", function() Host.Mesh().triangles = {0, 1, -1} end)
    fails("part", function() Host.Mesh():SetTriangles({}, 2000000000) end)
    local target = Host.RenderTexture(4, 4)
    material:SetTexture("_Color", target)
    camera.targetTexture = target
    target:Unload()
    material.shader:Unload()
    camera:Render()
    material:Unload()
    camera.clear, camera.depth, camera.orthographicSize = 77, 0 / 0, 0
    camera:Render()
    camera.viewport = Host.Rect(0 / 0, -1e30, 1e30, 0 / 0)
    camera:Render()
  )");
}

}  // namespace
}  // namespace motte::test
