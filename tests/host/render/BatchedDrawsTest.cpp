#include <fmt/format.h>

#include "host/render/BatchedDraws.h"
#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// What one drawn frame sent to the device.
struct FrameCost {
  int64_t drawCalls, bufferUploads, uploadedBytes;
};

FrameCost CostOf(const std::function<void()>& draw) {
  const Drawing::Counts before = Drawing::counts();
  draw();
  const Drawing::Counts& after = Drawing::counts();
  return {after.drawCalls - before.drawCalls, after.bufferUploads - before.bufferUploads,
          after.uploadedBytes - before.uploadedBytes};
}

Ref<Material> Painted(Color color, std::string_view shader = "Unlit/Transparent") {
  auto material = Material::Create(shader);
  material->SetMainColor(color);
  return material;
}

class BatchedDrawsTest : public Test {
 protected:
  BatchedDrawsTest() { Made().clear(); }

  static Handle<MeshRenderer> AddQuad(Ref<Material> material, Vector3 position, Rect area = {-3, -3, 6, 6}) {
    const Handle<MeshRenderer> renderer = test::AddQuad(std::move(material), position, area);
    Made().emplace_back(renderer->sceneObject());
    return renderer;
  }
  static std::vector<Handle<SceneObject>>& Made() {
    static std::vector<Handle<SceneObject>> made;
    return made;
  }
  static Image DrawAndRead() {
    Drawing::DrawFrameNow();
    return Screen::ReadPixels();
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
};

TEST_F(BatchedDrawsTest, SmallMeshesOnThreeMaterialsTakeOneDrawCallEach) {
  // Red and green blend, blue is opaque and culls its backs; the depths interleave the three.
  const Ref<Material> materials[] = {Painted(kRed), Painted(kGreen), Painted(kBlue, "Unlit/Color")};
  const auto cellAt = [](int column, int row) { return Vector2{-28.0F + 8 * column, -20.0F + 8 * row}; };
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) {
      const Vector2 cell = cellAt(column, row);
      const auto quad = AddQuad(materials[(column + row) % 3], {cell.x, cell.y, (column * 7 + row * 3) % 11 * 1.0F});
      // Mirrored ones must keep their fronts, turned ones their shape.
      if (column % 4 == 1) quad->transform().SetLocalScale({-1, 1, 1});
      if (row % 3 == 2) quad->transform().SetEulerAngles({0, 0, 90});
      // Quads of their own shape and colours, one of them with a missing stream.
      if (column == 7) {
        MeshOf(quad).SetQuad({-3, -2, 6, 4});
        if (row == 0) MeshOf(quad).SetColors(std::vector<Color>(4, {1, 1, 1, 0.5F}));
      }
    }
  }

  Image image(1, 1);
  EXPECT_EQ(CostOf([&] { image = DrawFrame(); }).drawCalls, 3);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) {
      const Vector2 cell = cellAt(column, row);
      const Color expected = (column + row) % 3 == 0 ? kRed : (column + row) % 3 == 1 ? kGreen : kBlue;
      const Pixel pixel = image.at(32 + static_cast<int>(cell.x), 24 + static_cast<int>(cell.y));
      if (column == 7 && row == 0) {
        EXPECT_THAT(pixel, IsColor(Color{expected.r / 2, expected.g / 2, expected.b / 2, 1})) << column << ", " << row;
      } else {
        EXPECT_THAT(pixel, IsColor(expected)) << column << ", " << row;
      }
    }
  }
  // The cells keep their gaps.
  EXPECT_THAT(image.at(32 - 24, 24 - 16), IsColor(kBlack));
  EXPECT_EQ(CountPixels(image, kBlack), 64 * 48 - 7 * 6 * 36 - 6 * 24);
}

TEST_F(BatchedDrawsTest, WhatDiffersOrOverlapsInBetweenSplitsTheBatch) {
  struct Case {
    const char* name;
    /// Changes the near quad, or adds one between the far and the near one.
    std::function<void(MeshRenderer& near, const Ref<Material>& red)> change;
    int64_t drawCalls;
  };
  const Case cases[] = {
      {"nothing", [](MeshRenderer&, const Ref<Material>&) {}, 1},
      {"a quad in between that touches neither",
       [](MeshRenderer&, const Ref<Material>&) { AddQuad(Painted(kBlue), {0, 14, 2}); }, 2},
      {"a quad in between that touches both",
       [](MeshRenderer&, const Ref<Material>&) { AddQuad(Painted(kBlue), {0, 0, 2}, {-20, -2, 40, 4}); }, 3},
      {"another render queue", [](MeshRenderer& near, const Ref<Material>&) { near.renderQueue = 3001; }, 2},
      {"another sorting order", [](MeshRenderer& near, const Ref<Material>&) { near.sortingOrder = 1; }, 2},
      {"another property block",
       [](MeshRenderer& near, const Ref<Material>&) { near.propertyBlock().SetFloat("_Unused", 1); }, 2},
      {"another material with the same values",
       [](MeshRenderer& near, const Ref<Material>& red) { near.SetSharedMaterial(red->Copy()); }, 2},
      {"a shader with other drawing state",
       [](MeshRenderer& near, const Ref<Material>&) { near.SetSharedMaterial(Painted(kRed, "Unlit/Color")); }, 2},
      {"a mesh too large to merge",
       [](MeshRenderer& near, const Ref<Material>&) {
         Mesh& mesh = *near.GetComponent<MeshHolder>()->mesh();
         std::vector<Vector3> vertices(BatchedDraws::kMostVertices + 1, Vector3{3, 3, 0});
         std::copy(mesh.vertices().begin(), mesh.vertices().end(), vertices.begin());
         mesh.SetVertices(vertices);
         const int last = static_cast<int>(BatchedDraws::kMostVertices);
         mesh.SetTriangles({0, 1, 2, 2, 3, 0, last, last, last});
       },
       2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto red = Painted(kRed);
    AddQuad(red, {-10, 0, 3});
    const auto near = AddQuad(red, {10, 0, 1});
    each.change(*near, red);
    Image image(1, 1);
    EXPECT_EQ(CostOf([&] { image = DrawAndRead(); }).drawCalls, each.drawCalls);
    // The band in between covers the far quad and lies under the near one.
    const bool isCovered = std::string_view(each.name) == "a quad in between that touches both";
    EXPECT_THAT(image.at(32 - 10, 24), IsColor(isCovered ? kBlue : kRed));
    EXPECT_THAT(image.at(32 + 10, 24), IsColor(kRed));
    for (const Handle<SceneObject>& object : std::exchange(Made(), {})) object->DestroyNow();
  }

  // A shader whose vertex stage needs its object's own space has each mesh drawn on its own.
  const auto alone = New<Material>(Shader::Parse("Alone", R"(@merge off
@vertex
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
@fragment
void main() { fragColor = vec4(1.0); })"));
  AddQuad(alone, {-10, 0, 0});
  AddQuad(alone, {10, 0, 0});
  EXPECT_EQ(CostOf(DrawAndRead).drawCalls, 2);
}

TEST_F(BatchedDrawsTest, OnlyWhatMovedOrChangedIsSentAgain) {
  const auto sprite = New<Sprite>(SolidTexture(kGreen), Rect{0, 0, 4, 4}, Vector2{0.5F, 0.5F}, 1);
  std::vector<Handle<SpriteRenderer>> sprites;
  for (int i = 0; i < 100; ++i) {
    sprites.push_back(SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>());
    sprites.back()->sprite = sprite;
    sprites.back()->transform().SetPosition(
        {-30.0F + 6 * static_cast<float>(i % 10), -20.0F + 4.0F * static_cast<float>(i / 10), 0});
  }
  const FrameCost first = CostOf(DrawAndRead);
  EXPECT_EQ(first.drawCalls, 1);
  // Places and texture coordinates, and indices.
  EXPECT_EQ(first.uploadedBytes, 100 * 4 * (12 + 8) + 100 * 6 * 4);

  const FrameCost still = CostOf(DrawAndRead);
  EXPECT_EQ(still.drawCalls, 1);
  EXPECT_EQ(still.bufferUploads, 0);
  EXPECT_EQ(still.uploadedBytes, 0);

  // One moved: its four places.
  sprites[42]->transform().SetPosition({0, 22, 0});
  Image image(1, 1);
  const FrameCost moved = CostOf([&] { image = DrawAndRead(); });
  EXPECT_EQ(moved.bufferUploads, 1);
  EXPECT_EQ(moved.uploadedBytes, 4 * 12);
  EXPECT_THAT(image.at(32, 45), IsColor(kGreen));
  EXPECT_THAT(image.at(32 - 30 + 12, 24 - 20 + 16), IsColor(kBlack));

  // A moving parent moves what lies below it.
  const auto parent = SceneObject::Create("Parent");
  sprites[7]->transform().SetParent(Handle<Transform>(&parent->transform()));
  CostOf(DrawAndRead);
  parent->transform().SetPosition({0, 1, 0});
  EXPECT_EQ(CostOf(DrawAndRead).uploadedBytes, 4 * 12);
  // One that was first out of sight is seen where it comes into sight, also when its parent brings it.
  const auto late = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  late->sprite = sprite;
  late->transform().SetParent(Handle<Transform>(&parent->transform()));
  late->transform().SetLocalPosition({30, 100, 0});
  EXPECT_THAT(DrawAndRead().at(32 + 30, 24), IsColor(kBlack));
  late->transform().SetLocalPosition({30, -1, 0});
  EXPECT_THAT(DrawAndRead().at(32 + 30, 24), IsColor(kGreen));
  parent->transform().SetPosition({0, 100, 0});
  EXPECT_THAT(DrawAndRead().at(32 + 30, 24), IsColor(kBlack));
  parent->transform().SetPosition({0, 1, 0});
  EXPECT_THAT(DrawAndRead().at(32 + 30, 24), IsColor(kGreen));
  late->DestroyNow();

  // One left: the rest are merged again.
  sprites[3]->SetEnabled(false);
  image = DrawAndRead();
  EXPECT_THAT(image.at(32 - 30 + 18, 24 - 20), IsColor(kBlack));
  EXPECT_EQ(CostOf(DrawAndRead).uploadedBytes, 0);

  Script script;
  script.Set("drawn", static_cast<double>(CostOf(DrawAndRead).drawCalls));
  script.Set("uploaded", static_cast<double>(Drawing::counts().uploadedBytes));
  script.Run("expect(Host.Drawing.drawCalls, drawn); expect(Host.Drawing.uploadedBytes, uploaded)");
}

// What a camera listed and planned is kept from frame to frame, so each change that moves, hides or reorders a draw
// must be seen in the next frame, also one that no version records.
TEST_F(BatchedDrawsTest, AChangeToWhatIsDrawnShowsInTheNextFrame) {
  using Change = std::function<void(const Handle<MeshRenderer>& front)>;
  const auto blue = [] {
    const auto block = New<PropertyBlock>();
    block->SetColor(ShaderProperty::MainColor(), kBlue);
    return block;
  }();
  const struct {
    const char* name;
    Change change;
    Color middle;
  } kCases[] = {
      {"nothing", [](auto&) {}, kGreen},
      {"sorting order", [](auto& front) { front->sortingOrder = -1; }, kRed},
      {"renderer's queue", [](auto& front) { front->renderQueue = 2999; }, kRed},
      {"material's queue", [](auto& front) { front->sharedMaterial()->SetRenderQueue(2999); }, kRed},
      {"material", [](auto& front) { front->SetSharedMaterial(Painted(kBlue)); }, kBlue},
      {"property block", [&](auto& front) { front->SetPropertyBlock(blue.get()); }, kBlue},
      {"layer", [](auto& front) { front->sceneObject().SetLayer(5); }, kRed},
      {"place", [](auto& front) { front->transform().SetPosition({20, 0, 0}); }, kRed},
      {"mesh's shape", [](auto& front) { MeshOf(front).SetQuad({10, 10, 4, 4}); }, kRed},
      {"mesh's colours", [](auto& front) { MeshOf(front).SetColors(std::vector(4, kBlack)); }, kBlack},
      {"disabled", [](auto& front) { front->SetEnabled(false); }, kRed},
      {"camera", [this](auto&) { camera->transform().SetPosition({20, 0, 0}); }, kBlack},
  };
  for (const auto& [name, change, middle] : kCases) {
    SCOPED_TRACE(name);
    camera->transform().SetPosition({});
    camera->layerMask = 1;
    // Two small meshes that may be merged; the nearer one is drawn last.
    const auto back = AddQuad(Painted(kRed), {0, 0, 1}), front = AddQuad(Painted(kGreen), {0, 0, 0});
    EXPECT_THAT(DrawAndRead().at(32, 24), IsColor(kGreen));
    EXPECT_THAT(DrawAndRead().at(32, 24), IsColor(kGreen));
    change(front);
    EXPECT_THAT(DrawAndRead().at(32, 24), IsColor(middle));
    back->sceneObject().DestroyNow();
    front->sceneObject().DestroyNow();
  }
}

// Frames in which merged quads only move keep their draw calls, so a move that changes their order, or takes one out of
// sight and back, must show in the very next frame.
TEST_F(BatchedDrawsTest, MergedQuadsThatMovePastEachOtherAreDrawnInTheirNewOrder) {
  const auto material = Painted(kWhite);
  const auto back = AddQuad(material, {0, 0, 1}), front = AddQuad(material, {0, 0, 0});
  MeshOf(back).SetColors(std::vector(4, kRed));
  MeshOf(front).SetColors(std::vector(4, kGreen));
  Image image(1, 1);
  EXPECT_EQ(CostOf([&] { image = DrawAndRead(); }).drawCalls, 1);
  EXPECT_THAT(image.at(32, 24), IsColor(kGreen));

  const struct {
    Vector3 back, front;
    Color middle, right;
  } kMoves[] = {
      {{0, 0, -1}, {0, 0, 0}, kRed, kBlack},     // the back one comes to the front
      {{0, 0, -1}, {0, 0, -2}, kGreen, kBlack},  // and the other passes it again
      {{0, 0, -1}, {10, 0, -2}, kRed, kGreen},   // side by side
      {{0, 0, -1}, {10, 90, -2}, kRed, kBlack},  // one out of sight
      {{10, 0, -1}, {0, 0, -2}, kGreen, kRed},   // and back, where the other was
  };
  for (const auto& move : kMoves) {
    SCOPED_TRACE(fmt::format("{}, {}", move.back.x, move.front.z));
    back->transform().SetPosition(move.back);
    front->transform().SetPosition(move.front);
    EXPECT_EQ(CostOf([&] { image = DrawAndRead(); }).drawCalls, 1);
    EXPECT_THAT(image.at(32, 24), IsColor(move.middle));
    EXPECT_THAT(image.at(32 + 10, 24), IsColor(move.right));
  }
  back->sceneObject().DestroyNow();
  front->sceneObject().DestroyNow();

  // One that cannot be merged passes behind two that are.
  const auto red = Painted(kRed);
  AddQuad(red, {-10, 0, 2});
  AddQuad(red, {10, 0, 1});
  const auto large = AddQuad(Painted(kBlue), {0, 14, 0});
  Mesh& mesh = MeshOf(large);
  std::vector<Vector3> vertices(BatchedDraws::kMostVertices + 1, Vector3{3, 3, 0});
  std::copy(mesh.vertices().begin(), mesh.vertices().end(), vertices.begin());
  mesh.SetVertices(vertices);
  const int last = static_cast<int>(BatchedDraws::kMostVertices);
  mesh.SetTriangles({0, 1, 2, 2, 3, 0, last, last, last});
  for (const float depth : {0.0F, 3.0F}) {
    SCOPED_TRACE(depth);
    large->transform().SetPosition({0, 14, depth});
    EXPECT_EQ(CostOf([&] { image = DrawAndRead(); }).drawCalls, 2);
    EXPECT_THAT(image.at(32 - 10, 24), IsColor(kRed));
    EXPECT_THAT(image.at(32 + 10, 24), IsColor(kRed));
    EXPECT_THAT(image.at(32, 24 + 14), IsColor(kBlue));
  }
}

TEST_F(BatchedDrawsTest, AMergedMeshFollowsEditsOfItsMembers) {
  const auto material = Painted(kWhite);
  const auto one = AddQuad(material, {-10, 0, 0}), other = AddQuad(material, {10, 0, 0});
  EXPECT_EQ(CostOf(DrawAndRead).drawCalls, 1);

  // New colours of the same count: those four colours alone.
  MeshOf(other).SetColors(std::vector(4, kRed));
  FrameCost cost{};
  Image image(1, 1);
  cost = CostOf([&] { image = DrawAndRead(); });
  EXPECT_THAT(image.at(32 + 10, 24), IsColor(kRed));
  EXPECT_THAT(image.at(32 - 10, 24), IsColor(kWhite));
  // The first mesh has no colours: the merged one gains them, white for it.
  EXPECT_EQ(cost.drawCalls, 1);

  MeshOf(other).SetColors(std::vector(4, kBlue));
  cost = CostOf([&] { image = DrawAndRead(); });
  EXPECT_EQ(cost.uploadedBytes, 4 * 16 + 4 * 12 + 4 * 8 + 6 * 4);
  EXPECT_THAT(image.at(32 + 10, 24), IsColor(kBlue));

  // Another shape of as many vertices.
  MeshOf(one).SetQuad({-3, -3, 6, 12});
  image = DrawAndRead();
  EXPECT_THAT(image.at(32 - 10, 24 + 7), IsColor(kWhite));
  // A mirrored member keeps its front with a shader that culls backs.
  MeshOf(other).SetColors(std::vector(4, kWhite));
  one->SetSharedMaterial(Painted(kGreen, "Unlit/Color"));
  other->SetSharedMaterial(one->sharedMaterial());
  other->transform().SetLocalScale({-1, 1, 1});
  image = DrawAndRead();
  EXPECT_THAT(image.at(32 + 10, 24), IsColor(kGreen));
  one->transform().SetLocalScale({1, -1, 1});
  image = DrawAndRead();
  EXPECT_THAT(image.at(32 - 10, 24 - 7), IsColor(kGreen));
  EXPECT_THAT(image.at(32 + 10, 24), IsColor(kGreen));
}

}  // namespace
}  // namespace motte::test
