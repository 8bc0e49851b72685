/*
 * Checks two results against slower calculations written out here: Frustum::Touches against a loop
 * over the six planes, and a renderer's world bounds against the box around its eight transformed
 * corners. The first compares thousands of random boxes under both kinds of projection, the second
 * a few chosen poses.
 */
#include <random>

#include "host/render/Camera.h"
#include "host/render/Frustum.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// The box test, one plane after another.
bool TouchesPlaneByPlane(const Matrix4& viewProjection, const Bounds& box) {
  const float* m = viewProjection.m;
  const auto row = [m](int index) { return Vector4{m[index], m[4 + index], m[8 + index], m[12 + index]}; };
  // A visible point has x, y and z between -w and w, so each plane is the last row plus or minus
  // another. The planes stay unscaled, since only the sign of the result counts.
  for (const Vector4& plane :
       {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)}) {
    // How far the box reaches from its centre towards the plane: for the normal (1, 0, 0) and a
    // width of 4 that is 2.
    const float reach = Dot({std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)}, box.size) / 2;
    // Negated so that a NaN, which fails the comparison, counts as outside.
    if (!(Dot({plane.x, plane.y, plane.z}, box.center) + plane.w + reach >= 0)) return false;
  }
  return true;
}

TEST(FrustumTest, TestsEveryPlaneOfAnyCameraAsOnePlaneAtATimeWould) {
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({3, -2, -10});
  camera->transform().SetRotation(Quaternion::Euler({10, -25, 5}));
  // A fixed seed repeats the same boxes, so a box number in a failure can be found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-40, 40), size(0, 12);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    camera->orthographicSize = 8;
    const Matrix4 viewProjection = camera->viewProjection();
    const Frustum frustum(viewProjection);
    int touching = 0, missing = 0;
    for (int box = 0; box < 20000; ++box) {
      const Bounds bounds{{place(random), place(random), place(random)}, {size(random), size(random), size(random)}};
      const bool touches = TouchesPlaneByPlane(viewProjection, bounds);
      ASSERT_EQ(frustum.Touches(bounds), touches) << orthographic << " " << box;
      ++(touches ? touching : missing);
    }
    // Both answers came up often.
    EXPECT_GT(touching, 1000);
    EXPECT_GT(missing, 1000);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(frustum.Touches(Bounds{{nan, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(frustum.Touches(Bounds{{0, 0, 0}, {nan, 1, 1}}));
  }
}

TEST(FrustumTest, ARenderersWorldBoundsHoldItsTurnedCorners) {
  const auto object = SceneObject::Create("Box");
  const auto renderer = object->AddComponent<MeshRenderer>();
  // Reaches from (-2, -1) to (2, 2), off the object's origin, so that turning also moves the
  // centre of the bounds.
  object->AddComponent<MeshHolder>()->mesh()->SetQuad({-2, -1, 4, 3});
  const Bounds local = renderer->localBounds();
  struct Pose {
    Vector3 position;
    Vector3 degrees;
    Vector3 scale;
  };
  for (const Pose& pose : {Pose{{5, -3, 2}, {}, {2, 3, 1}}, Pose{{5, -3, 2}, {0, 0, 90}, {1, 1, 1}},
                           Pose{{-1, 4, 7}, {30, -60, 15}, {2, -0.5F, 3}}}) {
    object->transform().SetPosition(pose.position);
    object->transform().SetRotation(Quaternion::Euler(pose.degrees));
    object->transform().SetLocalScale(pose.scale);
    const Matrix4& model = object->transform().localToWorld();
    // Starts at a real corner; a box begun at the world's origin would take in that point too.
    Bounds expected{model.TransformPoint(local.min()), {}};
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 low = local.min(), high = local.max();
      // Bits 0, 1 and 2 pick the high side for x, y and z: corner 5 is high, low, high.
      expected.Encapsulate(model.TransformPoint({(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                                 (corner & 4) != 0 ? high.z : low.z}));
    }
    const Bounds bounds = renderer->bounds();
    EXPECT_THAT(bounds.center, IsNear(expected.center));
    EXPECT_THAT(bounds.size, IsNear(expected.size));
  }
}

}  // namespace
}  // namespace motte::test
