/*
 * Checks that a mesh is cut into closed pieces and that Shatter turns those pieces into falling
 * bodies. The first test works on meshes alone: it cuts a cube with MeshFracture and compares
 * volume, winding, bounds and cap normals with the source. The ShatterTest fixture then sets a
 * crate above a floor, and its tests call Fragment and look at the bodies under the root it
 * returns. Clock and Random are static state that SetUp sets before each test, since the steps and
 * the break depend on them.
 */
#include "host/core/Random.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/MeshFracture.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/Shatter.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Solids.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// A power of two is exact in a float, so adding up many steps brings no rounding error into the
// time.
constexpr float kStep = 1.0F / 32;

/// Six times the signed volume: its sign tells which way the triangles turn.
float SignedSixVolume(const Mesh& mesh) {
  float six = 0;
  const std::vector<int>& triangles = mesh.triangles();
  for (size_t k = 0; k < triangles.size(); k += 3) {
    const auto at = [&](size_t i) { return mesh.vertices()[triangles[k + i]]; };
    // Each term is six times the signed volume of the tetrahedron between the origin and a
    // triangle. Over a closed mesh the parts outside cancel, so the origin need not lie inside.
    // The cube of side 2 gives 48 or -48, by its winding.
    six += Dot(at(0), Cross(at(1), at(2)));
  }
  return six;
}

TEST(MeshFractureTest, PlanesCutAClosedMeshIntoClosedPiecesThatFillIt) {
  const Ref<Mesh> cube = BoxMesh({-1, -1, -1}, {1, 1, 1});
  EXPECT_NEAR(MeshFracture::Volume(*cube), 8, 1e-4F);
  const float winding = SignedSixVolume(*cube);

  struct Case {
    const char* name;
    Vector3 point;
    std::vector<Vector3> normals;
    /// 0 for several, as many as the planes happen to make.
    size_t pieces;
  };
  // The tilted normals are not of unit length. The last two cases guard against empty pieces: a
  // plane that misses the cube or just lies on its face must give back one piece.
  const std::vector<Case> cases = {
      {"three axes through the middle", {}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 8},
      {"tilted planes off the middle", {0.3F, -0.2F, 0.1F}, {{1, 1, 0}, {0, 1, 2}, {-1, 0.5F, 1}}, 0},
      {"a plane that misses", {5, 0, 0}, {{1, 0, 0}}, 1},
      {"a plane along a face", {1, 0, 0}, {{1, 0, 0}}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::vector<Ref<Mesh>> pieces =
        MeshFracture::Cut(*cube, MeshFracture::PlanesThrough(test.point, test.normals));
    if (test.pieces == 0) {
      EXPECT_GE(pieces.size(), 4U);
    } else {
      EXPECT_EQ(pieces.size(), test.pieces);
    }
    // The sum of the volumes shows that the pieces neither overlap nor leave gaps, which the
    // number of pieces alone would not.
    float total = 0;
    for (const Ref<Mesh>& piece : pieces) {
      total += MeshFracture::Volume(*piece);
      // Wound as the source, caps included, and inside it.
      EXPECT_GT(SignedSixVolume(*piece) * winding, 0);
      for (const Vector3 vertex : piece->vertices())
        EXPECT_LE(std::max({std::abs(vertex.x), std::abs(vertex.y), std::abs(vertex.z)}), 1.0001F);
    }
    EXPECT_NEAR(total, 8, 1e-3F);
  }

  // Caps face out along their planes; the source's faces keep their normals and texture coordinates.
  const std::vector<Ref<Mesh>> halves =
      MeshFracture::Cut(*cube, MeshFracture::PlanesThrough({}, std::vector<Vector3>{{0, 1, 0}}));
  ASSERT_EQ(halves.size(), 2U);
  for (const Ref<Mesh>& half : halves) {
    const bool lower = half->bounds().center.y < 0;
    const std::vector<Vector3>& vertices = half->vertices();
    int capCorners = 0;
    for (size_t k = 0; k < vertices.size(); ++k) {
      // The lower half's cap faces up and the upper half's faces down. The cube's own top and
      // bottom are not counted, because in either half they face the opposite way, so just the
      // four corners of the cap remain.
      if (half->normals()[k] == Vector3{0, lower ? 1.0F : -1.0F, 0}) ++capCorners;
      EXPECT_GE(half->uvs()[k].x, 0);
      EXPECT_LE(half->uvs()[k].x, 1);
    }
    EXPECT_EQ(capCorners, 4);
  }
}

// A crate of volume 1 and mass 4 whose middle is at y 2, over a floor whose top is at y 0.
class ShatterTest : public Test {
 protected:
  void SetUp() override {
    Clock::SetFixedDeltaTime(kStep);
    // Fragment's result depends on the random state, so a fixed seed makes a failure repeatable.
    Random::InitState(7);
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    // The floor is 1 thick, so a middle at -0.5 puts its top at 0.
    floor->transform().SetPosition({0, -0.5F, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    crate = SceneObject::Create("Crate");
    crate->transform().SetPosition({0, 2, 0});
    crate->AddComponent<MeshHolder>()->SetMesh(BoxMesh({-0.5F, -0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}));
    material = Material::Create("Unlit/Color");
    crate->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    shatter = crate->AddComponent<Shatter>();
    shatter->mass = 4;
  }

  Handle<SceneObject> crate;
  Ref<Material> material;
  Handle<Shatter> shatter;
};

TEST_F(ShatterTest, TheBrokenCubeFallsAsPiecesThatShareItsVolumeAndMass) {
  // A centre off the middle gives pieces of unequal size, so that sharing out the mass is put to
  // the test.
  shatter->fractureCenter = {0.1F, -0.1F, 0.05F};
  const Handle<SceneObject> root = shatter->Fragment();
  ASSERT_TRUE(root);
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_EQ(root->transform().position(), (Vector3{0, 2, 0}));
  const std::vector<Handle<Rigidbody>> bodies = root->GetComponentsInChildren<Rigidbody>();
  // A range is asserted rather than one number, so the test does not hang on how this seed happens
  // to break the crate.
  ASSERT_GE(bodies.size(), 4U);
  EXPECT_LE(bodies.size(), 8U);
  float mass = 0;
  float volume = 0;
  for (const Handle<Rigidbody>& body : bodies) {
    mass += body->mass();
    const Handle<MeshCollider> collider = body->GetComponent<MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
    EXPECT_EQ(body->GetComponent<MeshRenderer>()->sharedMaterial(), material);
    const Ref<Mesh>& mesh = body->GetComponent<MeshHolder>()->sharedMesh;
    volume += MeshFracture::Volume(*mesh);
    // Each piece turns about its own middle.
    EXPECT_LT(Length(mesh->bounds().center), 1e-4F);
  }
  EXPECT_NEAR(mass, 4, 1e-4F);
  EXPECT_NEAR(volume, 1, 1e-3F);

  std::vector<float> heights;
  // The heights are taken before a frame runs, as Fragment has already put the pieces in place.
  for (const Handle<Rigidbody>& body : bodies) heights.push_back(body->transform().position().y);
  // 96 steps are 3 s. The crate's underside starts 1.5 above the floor, a fall of about 0.55 s, so
  // the pieces have time to land; one that slipped through the floor would end below 0.
  RunFrames(96, kStep);
  for (size_t k = 0; k < bodies.size(); ++k) {
    const float y = bodies[k]->transform().position().y;
    EXPECT_LT(y, heights[k] - 1);
    EXPECT_GT(y, 0);
  }
}

TEST_F(ShatterTest, TheSameSeedBreaksTheSameWayAndAnUnknownModeOrNoMeshIsRefused) {
  const auto piecesOf = [](const Handle<SceneObject>& root) {
    std::vector<Vector3> middles;
    for (const Handle<Rigidbody>& body : root->GetComponentsInChildren<Rigidbody>()) {
      // Each piece's mesh is centred on its object, so the local position is the middle of the
      // piece and tells one break from another.
      middles.push_back(body->transform().localPosition());
    }
    return middles;
  };
  const std::vector<Vector3> first = piecesOf(shatter->Fragment());
  // Fragment leaves the crate inactive, so it is switched on again before the next break. The seed
  // is set anew as well, because the first break has moved the random state on.
  crate->SetActive(true);
  Random::InitState(7);
  EXPECT_EQ(piecesOf(shatter->Fragment()), first);

  crate->SetActive(true);
  // The refusal names the mode it was given, and the missing mesh gets a message of its own, so a
  // caller can tell the two apart.
  EXPECT_THAT([&] { shatter->Fragment(2); }, FailsWith("fragment mode 2"));
  crate->GetComponent<MeshHolder>()->SetMesh(nullptr);
  EXPECT_THAT([&] { shatter->Fragment(); }, FailsWith("no mesh"));
}

}  // namespace
}  // namespace motte::test
