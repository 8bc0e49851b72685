/*
 * Checks how a renderer's bounds decide whether it is drawn, and that a copied mesh is independent
 * of its source. The tests place quads around a 64 by 48 pixel camera, change bounds, vertices or
 * position, run frames, then read visibility, draw calls or pixel counts. Bounds set by hand hold
 * until they are reset, recalculated or replaced through new vertices, so the order of the setters
 * matters. Two of the tests repeat their checks from a script to cover the bindings.
 */
#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

TEST(RendererTest, BoundsThatTheAnimationSetsReplaceTheMeshsForCulling) {
  // One unit is one pixel here, so the view spans x from -32 to 32; the quad at 50 covers 48 to
  // 52.
  MakePixelCamera(64, 48);
  // The quad stands right of the view, but what plays on it may reach back into it.
  const auto object = SceneObject::Create("Soldier");
  object->transform().SetPosition({50, 0, 0});
  const auto renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(Material::Create("Unlit/Color"));
  object->AddComponent<MeshHolder>()->mesh()->SetQuad({-2, -2, 4, 4});
  RunFrames();
  EXPECT_FALSE(renderer->isVisible());

  // Centre and size, in the object's space: 50 - 20 = 30, so the box covers 25 to 35 and overlaps
  // the edge at 32.
  renderer->SetLocalBounds({{-20, 0, 0}, {10, 10, 10}});
  RunFrames();
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(renderer->bounds().center, (Vector3{30, 0, 0}));

  // Moved with its object, and dropped again.
  object->transform().SetPosition({60, 0, 0});
  // The box is now centred at 60 - 20 = 40 and starts at 35, just past the edge.
  RunFrames();
  EXPECT_FALSE(renderer->isVisible());
  // Back at 50 the replaced bounds would be visible again, so staying hidden proves that the reset
  // worked.
  object->transform().SetPosition({50, 0, 0});
  renderer->ResetLocalBounds();
  RunFrames();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(renderer->localBounds().size, (Vector3{4, 4, 0}));

  Script script;
  script.Set("renderer", renderer);
  script.Run(R"(
    renderer.localBounds = Host.Bounds(Host.Vector3(-20, 0, 0), Host.Vector3(10, 10, 10))
    frames(1)
    expect(renderer.isVisible, true)
    expect(renderer.bounds.center.x, 30)
    renderer:ResetLocalBounds()
    expect(renderer.localBounds.size.x, 4)
  )");
}

TEST(RendererTest, AMeshWhoseBoundsReachEverywhereIsNeverCulled) {
  MakePixelCamera(64, 48);
  const auto quad = AddQuad(Material::Create("Unlit/Color"));
  Mesh& mesh = MeshOf(quad);
  // Cameras go by the bounds, not by the vertices.
  mesh.SetBounds({{500, 0, 0}, {1, 1, 1}});
  EXPECT_EQ(CountPixels(DrawFrame(), kWhite), 0);
  EXPECT_EQ(Drawing::drawCalls(), 0);
  mesh.SetBounds({{}, {9999, 9999, 9999}});
  EXPECT_EQ(CountPixels(DrawFrame(), kWhite), 16 * 16);
  EXPECT_EQ(Drawing::drawCalls(), 1);

  // Far outside the view it is still drawn.
  const auto drawCalls = [] {
    RunFrames();
    Drawing::DrawFrameNow();
    return Drawing::drawCalls();
  };
  // The box reaches 4999.5 each way, so from here it still spans the view: x starts at -1999.5 and
  // z at -999.5.
  quad->transform().SetPosition({3000, 0, 4000});
  EXPECT_EQ(drawCalls(), 1);
  EXPECT_TRUE(quad->isVisible());
  // New vertices bring back their own bounds.
  mesh.SetQuad({-8, -8, 16, 16});
  EXPECT_EQ(drawCalls(), 0);
  EXPECT_FALSE(quad->isVisible());
  mesh.SetBounds({{}, {9999, 9999, 9999}});
  mesh.RecalculateBounds();
  EXPECT_EQ(mesh.bounds().size, (Vector3{16, 16, 0}));
}

TEST(RendererTest, ACopiedMeshIsEditedWithoutTouchingTheOriginal) {
  auto original = New<Mesh>();
  original->name = "Rock";
  original->SetQuad({0, 0, 2, 2});
  original->SetColors({kRed, kRed, kRed, kRed});
  original->SetTriangles({0, 1, 2}, 1);
  const Ref<Mesh> copy = original->Copy();
  EXPECT_EQ(copy->name, "Rock");
  EXPECT_EQ(copy->vertices(), original->vertices());
  EXPECT_EQ(copy->partCount(), 2);
  EXPECT_NE(copy->version(), original->version());

  copy->SetVertices({{5, 5, 5}, {6, 5, 5}, {6, 6, 5}, {5, 6, 5}});
  copy->SetTriangles({0, 2, 1}, 1);
  // Bounds come after the vertices, since setting vertices recomputes them.
  copy->SetBounds({{}, {100, 100, 100}});
  EXPECT_EQ(original->vertices()[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(original->triangles(1), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(original->bounds().size, (Vector3{2, 2, 0}));
  EXPECT_EQ(original->colors()[0], kRed);

  // Both draw, each its own.
  MakePixelCamera(64, 48);
  const auto left = AddQuad(Material::Create("Unlit/Color"), {-16, 0, 0});
  MeshOf(left).SetColors({kRed, kRed, kRed, kRed});
  const auto right = AddQuad(Material::Create("Unlit/Color"), {16, 0, 0});
  right->GetComponent<MeshHolder>()->SetMesh(MeshOf(left).Copy());
  // If the copy shared its colours, this would turn the left quad green too and the red count
  // would fail.
  MeshOf(right).SetColors({kGreen, kGreen, kGreen, kGreen});
  const Image image = DrawFrame();
  EXPECT_EQ(CountPixels(image, kRed), 16 * 16);
  EXPECT_EQ(CountPixels(image, kGreen), 16 * 16);

  Script script;
  script.Set("mesh", original);
  // Script arrays count from 1. Four equal vertices shrink the copy's bounds to a point at 9.
  script.Run(R"(
    local copy = mesh:Copy()
    copy.vertices = {Host.Vector3(9, 9, 9), Host.Vector3(9, 9, 9), Host.Vector3(9, 9, 9), Host.Vector3(9, 9, 9)}
    expect(mesh.vertices[1].x, 0)
    expect(copy.bounds.center.x, 9)
    copy.bounds = Host.Bounds(Host.Vector3(), Host.Vector3(9999, 9999, 9999))
    expect(copy.bounds.size.y, 9999)
    expect(mesh.bounds.size.y, 2)
  )");
}

}  // namespace
}  // namespace motte::test
