#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/breaking/MeshUtils.h"

namespace motte::test {
namespace {

using Triangle = MeshUtils::Triangle;

/// Vertex i at (i, 0, 0) with the texture coordinate (i, i); no normals, no colours.
Ref<Mesh> MeshOf(int vertexCount, const std::vector<int>& triangles) {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  for (int i = 0; i < vertexCount; ++i) {
    vertices.push_back({static_cast<float>(i), 0, 0});
    uvs.push_back({static_cast<float>(i), static_cast<float>(i)});
  }
  const Ref<Mesh> mesh = New<Mesh>();
  mesh->name = "Wall";
  mesh->SetVertices(vertices);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

/// The source vertices that a piece holds, in its own order.
std::vector<float> SourcesOf(const Mesh& piece) {
  std::vector<float> sources;
  for (const Vector3& vertex : piece.vertices()) sources.push_back(vertex.x);
  return sources;
}

/// Triangles (i, i + 1, i + 2): each shares two vertices with the next.
std::vector<int> Strip(int triangleCount) {
  std::vector<int> indices;
  for (int i = 0; i < triangleCount; ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
  return indices;
}

TEST(MeshUtilsTest, PiecesOfATriangleCountHoldOnlyTheVerticesTheyUse) {
  const Ref<Mesh> strip = MeshOf(12, Strip(10));
  const auto pieces = MeshUtils::BreakMesh(*strip, 4);
  ASSERT_EQ(pieces->Count(), 3);
  EXPECT_EQ(pieces->items[0]->triangles(), (std::vector<int>{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}));
  EXPECT_EQ(SourcesOf(*pieces->items[0]), (std::vector<float>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(pieces->items[1]->triangles().size(), 12U);
  EXPECT_EQ(SourcesOf(*pieces->items[2]), (std::vector<float>{8, 9, 10, 11}));
  EXPECT_EQ(pieces->items[2]->uvs()[0], (Vector2{8, 8}));
  EXPECT_TRUE(pieces->items[2]->normals().empty());

  // Numbered in the order of first use.
  const Ref<Mesh> backwards = MeshOf(4, {3, 1, 0, 0, 2, 3});
  const auto one = MeshUtils::BreakMesh(*backwards, 5);
  ASSERT_EQ(one->Count(), 1);
  EXPECT_EQ(SourcesOf(*one->items[0]), (std::vector<float>{3, 1, 0, 2}));
  EXPECT_EQ(one->items[0]->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(backwards->triangles(), (std::vector<int>{3, 1, 0, 0, 2, 3}));

  EXPECT_EQ(MeshUtils::BreakMesh(*MeshOf(3, {}), 4)->Count(), 0);
  EXPECT_THAT([&] { MeshUtils::BreakMesh(*strip, 0); }, FailsWith("pieces of 0 triangles"));
}

TEST(MeshUtilsTest, ConnectedPartsAreTheTrueComponentsInTheOrderOfTheirFirstTriangles) {
  struct Case {
    const char* what;
    std::vector<int> triangles;
    /// Each part's triangles, by their place in the source.
    std::vector<std::vector<int>> parts;
  };
  const Case cases[] = {
      {"a plain strip", Strip(5), {{0, 1, 2, 3, 4}}},
      {"two quads apart", {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, {{0, 1}, {2, 3}}},
      {"a bridge that comes last", {0, 1, 2, 3, 4, 5, 6, 7, 8, 2, 3, 9}, {{0, 1, 3}, {2}}},
      {"reached only through a later triangle", {0, 1, 2, 5, 6, 7, 2, 3, 4, 4, 5, 8}, {{0, 1, 2, 3}}},
      {"interleaved", {0, 1, 2, 10, 11, 12, 2, 3, 4, 12, 13, 14}, {{0, 2}, {1, 3}}},
  };
  for (const Case& c : cases) {
    const std::vector<Triangle> tris = MeshUtils::CreatTrisPointIndexList(c.triangles);
    std::vector<std::vector<Triangle>> expected;
    for (const std::vector<int>& part : c.parts) {
      expected.emplace_back();
      for (const int k : part) expected.back().push_back(tris[k]);
    }
    EXPECT_EQ(MeshUtils::CreatTrisConnentGroup(tris), expected) << c.what;
  }

  const Ref<Mesh> quads = MeshOf(8, {4, 5, 6, 4, 6, 7, 2, 1, 0, 0, 3, 2});
  const auto data = MeshUtils::BreakMeshConnectData(*quads);
  EXPECT_EQ(data->items, (std::vector<std::vector<int>>{{4, 5, 6, 7}, {2, 1, 0, 3}}));
  // A part's mesh numbers its vertices in ascending source order.
  const auto meshes = MeshUtils::BreakMeshConnectMesh(*quads);
  ASSERT_EQ(meshes->Count(), 2);
  EXPECT_EQ(SourcesOf(*meshes->items[1]), (std::vector<float>{0, 1, 2, 3}));
  EXPECT_EQ(meshes->items[1]->triangles(), (std::vector<int>{2, 1, 0, 0, 3, 2}));
  EXPECT_EQ(meshes->items[1]->uvs()[3], (Vector2{3, 3}));
  EXPECT_TRUE(meshes->items[1]->normals().empty());
}

TEST(MeshUtilsTest, TrianglesThatNameMissingVerticesAreRefused) {
  const Ref<Mesh> broken = MeshOf(3, {0, 1, 2, 2, 1, 7});
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { MeshUtils::BreakMesh(*broken, 1); },
           [&] { MeshUtils::BreakMeshConnectData(*broken); },
           [&] { MeshUtils::BreakMeshConnectMesh(*broken); },
           [&] { MeshUtils::CreateNewSubMesh(1, 0, *broken); },
       }) {
    EXPECT_THAT(call, FailsWith("\"Wall\" names the vertex 7 in its triangles, but has 3"));
  }
  EXPECT_THROW(MeshUtils::CreatTrisConnentGroup(std::vector<Triangle>{{0, -1, 2}}), Error);
}

TEST(MeshUtilsTest, AQuadShattersIntoAJitteredGridOfBoxes) {
  // 8 × 4 from (-4, -2), texture coordinates 0.5 .. 1 across and 0 .. 0.5 up; bottom-left, top-right, bottom-right,
  // top-left.
  const Handle<SceneObject> wall = SceneObject::Create("Wall");
  const Ref<Mesh> quad = New<Mesh>();
  quad->SetVertices({{-4, -2, 0}, {4, 2, 0}, {4, -2, 0}, {-4, 2, 0}});
  quad->SetUvs({{0.5F, 0}, {1, 0.5F}, {1, 0}, {0.5F, 0.5F}});
  quad->SetTriangles({0, 3, 1, 0, 1, 2});
  wall->AddComponent<MeshHolder>()->sharedMesh = quad;

  const Ref<Mesh> grid = MeshUtils::CreateDebrisMesh(*wall, 4, 4);
  ASSERT_EQ(grid->vertices().size(), 25U);
  EXPECT_EQ(grid->triangles().size(), 96U);
  EXPECT_EQ(std::vector<int>(grid->triangles().begin() + 30, grid->triangles().begin() + 36),
            (std::vector<int>{6, 12, 7, 6, 11, 12}));
  EXPECT_TRUE(grid->normals().empty());
  const auto at = [&](int i, int j) { return grid->vertices()[i * 5 + j]; };
  const auto uvAt = [&](int i, int j) { return grid->uvs()[i * 5 + j]; };
  // Corners stay exactly, edge points move along their edges only, and inner points less than a fifth of a cell.
  EXPECT_EQ(at(0, 0), (Vector3{-4, -2, 0}));
  EXPECT_EQ(at(4, 4), (Vector3{4, 2, 0}));
  EXPECT_EQ(uvAt(0, 4), (Vector2{1, 0}));
  EXPECT_EQ(uvAt(4, 0), (Vector2{0.5F, 0.5F}));
  bool moved = false;
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(at(0, k).y, -2);
    EXPECT_EQ(at(4, k).y, 2);
    EXPECT_EQ(at(k, 0).x, -4);
    EXPECT_EQ(at(k, 4).x, 4);
    for (int m = 1; m < 4; ++m) {
      const Vector3 shift = at(k, m) - Vector3{-4 + 2.0F * static_cast<float>(m), -2 + 1.0F * static_cast<float>(k), 0};
      EXPECT_LE(std::abs(shift.x), 0.4F);
      EXPECT_LE(std::abs(shift.y), 0.2F);
      moved = moved || shift.x != 0;
      // The texture moves with the point: 8 units span 0.5 of it across, 4 units 0.5 up.
      EXPECT_THAT(uvAt(k, m), IsNear(Vector2{0.5F + (at(k, m).x + 4) / 16, (at(k, m).y + 2) / 8}));
    }
  }
  EXPECT_TRUE(moved);

  const Vector3 scale{2, 1, 1};
  const std::vector<Ref<Mesh>> pieces = MeshUtils::CreateExplosionDebris(*grid, scale, 0.5F);
  ASSERT_EQ(pieces.size(), 16U);
  const Mesh& piece = *pieces[5];  // row 1, column 1
  const Vector3 bottomLeft = at(1, 1) * scale, topRight = at(2, 2) * scale;
  EXPECT_EQ(piece.vertices()[0], bottomLeft);
  EXPECT_EQ(piece.vertices()[1], topRight);
  EXPECT_EQ(piece.vertices()[3], at(2, 1) * scale);
  EXPECT_EQ(piece.vertices()[5], (topRight + Vector3{0, 0, 0.5F}));
  EXPECT_EQ(piece.uvs()[6], uvAt(1, 2));
  EXPECT_EQ(piece.triangles().size(), 36U);
  EXPECT_TRUE(piece.normals().empty());

  EXPECT_THAT([&] { MeshUtils::CreateDebrisMesh(*wall, 0, 4); }, FailsWith("0 × 4 cells"));
  EXPECT_THAT([&] { MeshUtils::CreateDebrisMesh(*SceneObject::Create("Bare"), 4, 4); }, FailsWith("no quad"));
}

TEST(MeshUtilsTest, ScriptsGetListsOfPieces) {
  Script script;
  script.Set("wall", MeshOf(8, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  script.Set("broken", MeshOf(2, {0, 1, 2}));
  script.Run(R"(
    local parts = MeshUtils.BreakMeshConnectData(wall)
    expect(parts.Count, 2)
    expect(#parts[1], 4)
    expect(parts[1][1], 4)
    local meshes = MeshUtils.BreakMeshConnectMesh(wall)
    expect(#meshes[0].vertices, 4)
    expect(MeshUtils.BreakMesh(wall, 3).Count, 2)
    fails("names the vertex", function() MeshUtils.BreakMesh(broken, 1) end)
  )");
}

}  // namespace
}  // namespace motte::test
