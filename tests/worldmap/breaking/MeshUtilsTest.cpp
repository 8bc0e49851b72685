/*
 * Tests how MeshUtils splits meshes and shatters a wall, going from plain index lists up to live
 * physics bodies. The first tests cut meshes by triangle count or by shared vertices, and the
 * helpers give each vertex a position that spells its own index, so a piece can be traced to its
 * source. Later ones lay a jittered grid over a quad, make a box of each cell and let the boxes
 * fly or fall. The shatter fixture builds its wall anew for each test, and a script at the end
 * makes the same calls from Lua.
 */
#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/breaking/MeshUtils.h"

namespace motte::test {
namespace {

using Triangle = MeshUtils::Triangle;

/// Vertex i at (i, 0, 0) with the texture coordinate (i, i); no normals, no colours.
Ref<Mesh> MeshOf(int vertexCount, const std::vector<int>& triangles) {
  // Position and texture coordinate both spell the index, so a vertex copied into a piece still
  // tells where it came from: source 7 arrives at x = 7 with (7, 7).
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
  // A strip of n triangles names the vertices 0 to n + 1, so its mesh needs n + 2 of them:
  // Strip(10) goes with 12 vertices.
  std::vector<int> indices;
  for (int i = 0; i < triangleCount; ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
  return indices;
}

TEST(MeshUtilsTest, PiecesOfATriangleCountHoldOnlyTheVerticesTheyUse) {
  const Ref<Mesh> strip = MeshOf(12, Strip(10));
  // Ten triangles at four a piece make pieces of 4, 4 and 2. The last holds triangles 8 and 9,
  // which use the source vertices 8 to 11.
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
  // The limit of 5 exceeds the two triangles, so one piece takes both. Reading from the left, 3
  // becomes 0, 1 stays 1, 0 becomes 2 and 2 becomes 3.
  const auto one = MeshUtils::BreakMesh(*backwards, 5);
  ASSERT_EQ(one->Count(), 1);
  EXPECT_EQ(SourcesOf(*one->items[0]), (std::vector<float>{3, 1, 0, 2}));
  EXPECT_EQ(one->items[0]->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(backwards->triangles(), (std::vector<int>{3, 1, 0, 0, 2, 3}));

  // A mesh without triangles yields an empty list rather than null, while a piece size of zero,
  // which could never use up the triangles, is an error.
  EXPECT_EQ(MeshUtils::BreakMesh(*MeshOf(3, {}), 4)->Count(), 0);
  EXPECT_THAT([&] { MeshUtils::BreakMesh(*strip, 0); }, FailsWith("pieces of 0 triangles"));
}

TEST(MeshUtilsTest, PiecesKeepTheStreamsThatTheSourceHas) {
  // The quads share no vertex and have two triangles apiece, so cutting by count and cutting by
  // connection must give the same pieces.
  const Ref<Mesh> quads = MeshOf(8, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  for (int i = 0; i < 8; ++i) {
    normals.push_back({0, static_cast<float>(i), 1});
    tangents.push_back({static_cast<float>(i), 0, 0, -1});
  }
  quads->SetNormals(normals);
  quads->SetTangents(tangents);
  quads->SetColors(std::vector(8, Color{1, 0, 0, 1}));
  quads->SetUv2s(std::vector(8, Vector2{1, 0}));
  for (const auto& pieces : {MeshUtils::BreakMesh(*quads, 2), MeshUtils::BreakMeshConnectMesh(*quads)}) {
    ASSERT_EQ(pieces->Count(), 2);
    const Mesh& second = *pieces->items[1];
    EXPECT_EQ(SourcesOf(second), (std::vector<float>{4, 5, 6, 7}));
    EXPECT_EQ(second.normals(), (std::vector<Vector3>{{0, 4, 1}, {0, 5, 1}, {0, 6, 1}, {0, 7, 1}}));
    EXPECT_EQ(second.uvs()[3], (Vector2{7, 7}));
    ASSERT_EQ(second.tangents().size(), 4U);
    EXPECT_EQ(second.tangents()[2], (Vector4{6, 0, 0, -1}));
    EXPECT_TRUE(second.colors().empty()) << "a piece carries positions, normals, texture coordinates and tangents";
    EXPECT_TRUE(second.uv2s().empty());
  }

  // A stream shorter than the vertices counts as absent, and is not copied.
  tangents.pop_back();
  quads->SetTangents(tangents);
  EXPECT_TRUE(MeshUtils::CreateNewSubMesh(1, 3, *quads)->tangents().empty());
}

TEST(MeshUtilsTest, ConnectedPartsAreTheTrueComponentsInTheOrderOfTheirFirstTriangles) {
  struct Case {
    const char* what;
    std::vector<int> triangles;
    /// Each part's triangles, by their place in the source.
    std::vector<std::vector<int>> parts;
  };
  // Parts are listed by their earliest triangle, and triangles inside a part keep their source
  // order. In the bridge case triangle 3 holds the vertices 2 and 3, which joins triangles 0 and
  // 1. In the case after it, 0 meets 2 at vertex 2, 2 meets 3 at vertex 4, and 3 meets 1 at vertex
  // 5, so a single forward pass that grows the first group would miss triangle 1.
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
  // Three vertices allow the numbers 0 to 2. The 7 stands in the second triangle, and each entry
  // point must refuse it.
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

  // Four by four cells need 5 × 5 = 25 points and 16 × 2 × 3 = 96 indices.
  const Ref<Mesh> grid = MeshUtils::CreateDebrisMesh(*wall, 4, 4);
  ASSERT_EQ(grid->vertices().size(), 25U);
  EXPECT_EQ(grid->triangles().size(), 96U);
  // Indices 30 to 35 belong to cell 5, which is row 1, column 1. Its bottom-left point is 1 × 5 +
  // 1 = 6, with 7 to the right, 11 above and 12 diagonally opposite.
  EXPECT_EQ(std::vector<int>(grid->triangles().begin() + 30, grid->triangles().begin() + 36),
            (std::vector<int>{6, 12, 7, 6, 11, 12}));
  EXPECT_TRUE(grid->normals().empty());
  // Points are stored row by row from the bottom, five to a row: i counts up, j counts across.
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
      // The even grid puts column m at -4 + 2m and row k at -2 + k, as cells are 8 / 4 = 2 wide
      // and 4 / 4 = 1 high. A fifth of that is 0.4 and 0.2.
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
  // The first four vertices follow the quad's own order. Adding 4 gives the point behind on z,
  // which reuses the texture coordinate of its partner: 5 lies behind 1, and 6 takes the
  // coordinate of the bottom-right point.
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

// A power of two is exact in binary, so the time adds up without rounding. Frames of this length
// match the fixed step.
constexpr float kStep = 1.0F / 32;

// Hangs the wall below a moved parent so that local and world positions differ: (10, 0, 0) plus
// (0, 5, 1) puts it at (10, 5, 1).
class MeshUtilsShatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetFixedDeltaTime(kStep);
    building = SceneObject::Create("Building");
    building->transform().SetPosition({10, 0, 0});
    wall = SceneObject::Create("Wall", building->transform());
    wall->transform().SetLocalPosition({0, 5, 1});
    wall->SetLayer(9);
    quad = New<Mesh>();
    quad->SetVertices(kCorners);
    quad->SetUvs({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    quad->SetTriangles({0, 3, 1, 0, 1, 2});
    wall->AddComponent<MeshHolder>()->sharedMesh = quad;
    material = New<Material>();
    wall->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // The wall hangs below the building, and the debris will too, so neither is listed. A test
    // that makes another root must add it here.
    made.push_back(building);
  }
  void TearDown() override {
    for (const Handle<SceneObject>& object : made) {
      if (object) object->DestroyNow();
    }
  }

  /// Each piece's object, body and the middle of its body, in the order of the cells.
  struct Piece {
    Handle<SceneObject> object;
    Handle<Rigidbody> body;
  };
  static std::vector<Piece> PiecesOf(const SceneObject& root) {
    std::vector<Piece> pieces;
    for (const Handle<Transform>& child : root.transform().children()) {
      pieces.push_back({child->sceneObject(), child->GetComponent<Rigidbody>()});
    }
    return pieces;
  }
  // A plain average equals the common centre of mass because the pieces all weigh the same. The
  // list must not be empty, as its size is the divisor.
  static Vector3 MiddleOf(const std::vector<Piece>& pieces) {
    Vector3 sum;
    for (const Piece& piece : pieces) sum += piece.body->worldCenterOfMass();
    return sum / static_cast<float>(pieces.size());
  }

  /// A 4 × 4 square around its origin: bottom-left, top-right, bottom-right, top-left.
  const std::vector<Vector3> kCorners{{-2, -2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, 2, 0}};
  Handle<SceneObject> building;
  Handle<SceneObject> wall;
  Ref<Mesh> quad;
  Ref<Material> material;
  /// The roots that go after each test.
  std::vector<Handle<SceneObject>> made;
};

TEST_F(MeshUtilsShatterTest, EachCellBecomesABodyAndTheFourAroundTheMiddleFlyOut) {
  // The total mass of 8 is shared evenly, 8 / 16 = 0.5 a piece. Gravity is off so that the pushes
  // can be measured alone.
  const Handle<SceneObject> root = MeshUtils::ExplosionGameObject(*wall, 4, 4, 0.5F, 300, false, 8);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->transform().parent().get(), &building->transform());
  EXPECT_THAT(root->transform().position(), IsNear(Vector3{10, 5, 1}));
  EXPECT_EQ(root->layer(), 9);
  // The source is left as it was.
  EXPECT_EQ(wall->GetComponent<MeshHolder>()->sharedMesh, quad);
  EXPECT_EQ(quad->vertices(), kCorners);
  EXPECT_EQ(wall->components().size(), 3U);
  EXPECT_TRUE(wall->activeInHierarchy());

  const std::vector<Piece> pieces = PiecesOf(*root);
  ASSERT_EQ(pieces.size(), 16U);
  for (const auto& [object, body] : pieces) {
    const Ref<Mesh>& mesh = object->GetComponent<MeshHolder>()->sharedMesh;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices().size(), 8U);
    EXPECT_EQ(object->layer(), 9);
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->sharedMaterial(), material);
    const Handle<MeshCollider> collider = object->GetComponent<MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
    EXPECT_EQ(collider->sharedMesh(), mesh);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mass(), 0.5F);
    EXPECT_FALSE(body->useGravity());
  }
  // The grid's corners stay exactly where the quad's are, with their texture coordinates.
  const Mesh& first = *pieces[0].object->GetComponent<MeshHolder>()->sharedMesh;
  const Mesh& last = *pieces[15].object->GetComponent<MeshHolder>()->sharedMesh;
  EXPECT_EQ(first.vertices()[0], kCorners[0]);
  EXPECT_EQ(first.uvs()[0], (Vector2{0, 0}));
  EXPECT_EQ(last.vertices()[1], kCorners[1]);
  EXPECT_EQ(last.vertices()[5], (Vector3{2, 2, 0.5F}));
  EXPECT_EQ(last.uvs()[5], (Vector2{1, 1}));

  // Apart, so that they do not meet, each gains its push over one step.
  for (size_t k = 0; k < pieces.size(); ++k) {
    pieces[k].object->transform().SetLocalPosition({static_cast<float>(k % 4) * 10, static_cast<float>(k / 4) * 10, 0});
  }
  RunFrames(1, kStep);
  // Speed gained is force / mass × time. Every piece gets -10 on z, which gives -10 / 0.5 / 32 =
  // -0.625; an outward 300 gives 300 / 0.5 / 32 = 18.75.
  const auto gain = [](float x, float y) { return Vector3{x, y, -10} / 0.5F * kStep; };
  for (size_t k = 0; k < pieces.size(); ++k) {
    Vector3 expected = gain(0, 0);
    // In a 4 × 4 grid the cells 5, 6, 9 and 10 are the ones in rows and columns 1 and 2, which
    // touch the middle. Each is pushed away from it, so cell 5 at the lower left goes down and
    // left.
    if (k == 5) expected = gain(-300, -300);
    if (k == 6) expected = gain(300, -300);
    if (k == 9) expected = gain(-300, 300);
    if (k == 10) expected = gain(300, 300);
    EXPECT_THAT(pieces[k].body->velocity(), IsNear(expected)) << k;
  }
  // The push lasts one step: a second step leaves the speed as it is instead of doubling it.
  RunFrames(1, kStep);
  EXPECT_THAT(pieces[0].body->velocity(), IsNear(gain(0, 0)));
}

TEST_F(MeshUtilsShatterTest, DebrisFallsTogetherAndLandsOnTheGround) {
  // Thick enough that nothing falls through it within a step.
  made.push_back(SceneObject::Create("Ground"));
  const auto ground = made.back()->AddComponent<BoxCollider>();
  ground->SetSize({400, 10, 400});
  // A box 10 high centred on -15 has its top at -10, while the wall starts between 3 and 7.
  ground->transform().SetPosition({0, -15, 0});

  const Handle<SceneObject> root = MeshUtils::ExplosionGameObject(*wall, 4, 4, 0.5F, 300, true, 16);
  ASSERT_TRUE(root);
  const std::vector<Piece> pieces = PiecesOf(*root);
  const Vector3 start = MiddleOf(pieces);

  // The pieces push each other apart, but their middle goes where gravity and their pushes take it: each step adds g ×
  // step to its speed, and the first step 10 newtons on each kilogram along -z.
  constexpr int kSteps = 32;
  RunFrames(kSteps, kStep);
  // Speed grows before the position moves, so step n falls n × g × step², and 32 steps make 9.81 ×
  // 528 / 1024, about 5.06. The four outward pushes cancel in the average. The z push leaves a
  // speed of 10 / 32, which covers 0.3125 in the second.
  const float fallen = 9.81F * kStep * kStep * kSteps * (kSteps + 1) / 2;
  EXPECT_THAT(MiddleOf(pieces), IsNear(start + Vector3{0, -fallen, -10 * kStep * kStep * kSteps}));

  RunSeconds(6);
  for (size_t k = 0; k < pieces.size(); ++k) {
    const float height = pieces[k].body->worldCenterOfMass().y;
    EXPECT_LT(height, -6.0F) << k;
    EXPECT_GT(height, -10.0F) << k;
  }
  // Nothing takes the debris away but its caller.
  EXPECT_TRUE(root);
}

TEST_F(MeshUtilsShatterTest, TooFewCellsMakeNothingAndABadSourceIsRefused) {
  struct Case {
    int rows;
    int cols;
    float thick;
  };
  // Each case spoils one argument. A NaN fails every ordered comparison, so a check written as
  // thick <= 0 would let it through.
  for (const auto [rows, cols, thick] : {Case{1, 4, 0.5F}, Case{4, 1, 0.5F}, Case{4, 4, 0}, Case{4, 4, -1},
                                         Case{4, 4, std::numeric_limits<float>::quiet_NaN()}}) {
    EXPECT_FALSE(MeshUtils::ExplosionGameObject(*wall, rows, cols, thick, 300, true, 1)) << rows << " " << cols;
  }

  const Handle<SceneObject> bare = made.emplace_back(SceneObject::Create("Bare"));
  bare->AddComponent<MeshRenderer>();
  EXPECT_THAT([&] { MeshUtils::ExplosionGameObject(*bare, 2, 2, 1, 0, true, 1); }, FailsWith("\"Bare\" has no quad"));
  const Ref<Mesh> triangle = New<Mesh>();
  triangle->SetVertices({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
  triangle->SetUvs({{0, 0}, {1, 1}, {1, 0}});
  bare->AddComponent<MeshHolder>()->sharedMesh = triangle;
  EXPECT_THAT([&] { MeshUtils::ExplosionGameObject(*bare, 2, 2, 1, 0, true, 1); }, FailsWith("has no quad"));
  wall->GetComponent<MeshRenderer>()->DestroyNow();
  EXPECT_THAT([&] { MeshUtils::ExplosionGameObject(*wall, 2, 2, 1, 0, true, 1); },
              FailsWith("\"Wall\" has no renderer"));

  // No body exists and the building still has just the wall as its child, so refused calls leave
  // no half-made debris behind.
  EXPECT_THAT(SceneObject::FindComponents<Rigidbody>(), IsEmpty());
  EXPECT_EQ(building->transform().childCount(), 1);
}

TEST(MeshUtilsTest, ScriptsGetListsOfPieces) {
  Script script;
  script.Set("wall", MeshOf(8, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  script.Set("broken", MeshOf(2, {0, 1, 2}));
  // The returned lists count from 0 in the script, but a part inside one is a table that counts
  // from 1: parts[1][1] is the first vertex of the second part, 4. An empty handle arrives as nil.
  // A total mass of 1 over 2 × 2 cells gives 0.25 a piece.
  script.Run(R"(
    local parts = MeshUtils.BreakMeshConnectData(wall)
    expect(parts.Count, 2)
    expect(#parts[1], 4)
    expect(parts[1][1], 4)
    local meshes = MeshUtils.BreakMeshConnectMesh(wall)
    expect(#meshes[0].vertices, 4)
    expect(MeshUtils.BreakMesh(wall, 3).Count, 2)
    fails("names the vertex", function() MeshUtils.BreakMesh(broken, 1) end)

    local quad = Host.Mesh()
    quad.vertices = { Host.Vector3(0, 0, 0), Host.Vector3(2, 2, 0), Host.Vector3(2, 0, 0), Host.Vector3(0, 2, 0) }
    quad.uvs = { Host.Vector2(0, 0), Host.Vector2(1, 1), Host.Vector2(1, 0), Host.Vector2(0, 1) }
    local source = Host.SceneObject("Sign")
    source.transform.position = Host.Vector3(0, 10, 0)
    source:AddComponent(Host.MeshHolder).mesh = quad
    source:AddComponent(Host.MeshRenderer)
    expect(MeshUtils.ExplosionGameObject(source, 1, 2, 0.2, 0, true, 1), nil)
    local debris = MeshUtils.ExplosionGameObject(source, 2, 2, 0.2, 0, true, 1)
    expect(debris.transform.childCount, 4)
    local piece = debris.transform:GetChild(0):GetComponent(Host.Rigidbody)
    expect(piece.mass, 0.25)
    frames(8)
    expect(piece.transform.position.y < 10, true)
    fails("no quad", function() MeshUtils.ExplosionGameObject(Host.SceneObject("Bare"), 2, 2, 0.2, 0, true, 1) end)
    debris:DestroyNow()
  )");
}

}  // namespace
}  // namespace motte::test
