#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "sniper/camera/BezierSpline.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// A spline on an object that stands at (10, 0, 0), scaled twice along x.
class BezierSplineTest : public Test {
 protected:
  BezierSplineTest() {
    holder->transform().SetPosition({10, 0, 0});
    holder->transform().SetLocalScale({2, 1, 1});
    spline = holder->AddComponent<BezierSpline>();
  }

  /// Curves whose control points are evenly spaced on the x axis run at an even speed.
  void Straight(std::initializer_list<float> controls) {
    spline->mPoints.clear();
    float from = *controls.begin();
    spline->mPoints.push_back({from, 0, 0});
    for (const float to : std::vector<float>(controls.begin() + 1, controls.end())) {
      for (const float step : {1.0F, 2.0F, 3.0F}) spline->mPoints.push_back({from + (to - from) * step / 3, 0, 0});
      from = to;
    }
    spline->mLength = 0;
  }

  Handle<SceneObject> holder = SceneObject::Create("Spline");
  Handle<BezierSpline> spline;
};

TEST_F(BezierSplineTest, APointIsFoundByLengthAcrossCurvesAndWraps) {
  // A curve of 1 local unit, then one of 3: 2 and 6 world units.
  Straight({0, 1, 4});
  EXPECT_NEAR(spline->Length(), 8, 1e-4);
  EXPECT_THAT(spline->mCurveLengths, ElementsAre(FloatNear(2, 1e-4), FloatNear(6, 1e-4)));
  EXPECT_THAT(spline->GetPoint(0.0F), IsNear(Vector3{10, 0, 0}));
  EXPECT_THAT(spline->GetPoint(0.125F), IsNear(Vector3{11, 0, 0}));
  EXPECT_THAT(spline->GetPoint(0.5F), IsNear(Vector3{14, 0, 0}));
  EXPECT_THAT(spline->GetPoint(1.0F), IsNear(Vector3{18, 0, 0})) << "the end of the last curve";
  EXPECT_EQ(spline->GetCurvePercent(1), (std::tuple<int, float>{1, 1.0F}));
  const auto [curve, percent] = spline->GetCurvePercent(0.3F);
  EXPECT_EQ(curve, 1);
  EXPECT_NEAR(percent, 0.4F / 6, 1e-4);

  for (const auto& [given, same] :
       std::vector<std::pair<float, float>>{{-0.25F, 0.75F}, {1.5F, 0.5F}, {-1, 0}, {2.25F, 0.25F}}) {
    EXPECT_THAT(spline->GetPoint(given), IsNear(spline->GetPoint(same))) << given;
  }
}

TEST_F(BezierSplineTest, OneCurveIsWalkedByItsParameterNotByLength) {
  spline->mPoints = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
  spline->mLength = 0;
  // x = t³, doubled by the scale.
  EXPECT_THAT(spline->GetPoint(0.5F), IsNear(Vector3{10.25F, 0, 0}));
  EXPECT_THAT(spline->GetPoint(0, 0.5F), IsNear(Vector3{10.25F, 0, 0}));
  EXPECT_THAT(spline->GetVelocity(0, 1), IsNear(Vector3{6, 0, 0}));
}

TEST_F(BezierSplineTest, MeasurementsFitTheCurvesThatThereAre) {
  // Authored with a stale list of lengths: one entry for three curves.
  Straight({0, 1, 2, 3});
  spline->mCurveLengths = {2};
  EXPECT_THAT(spline->GetPoint(0.9F), IsNear(Vector3{15.4F, 0, 0}));
  EXPECT_EQ(spline->mCurveLengths.size(), 3U);
  // The same, with a total that was stored along with them.
  spline->mCurveLengths = {2};
  spline->mLength = 6;
  EXPECT_THAT(spline->GetPoint(0.9F), IsNear(Vector3{15.4F, 0, 0}));
  EXPECT_EQ(spline->mCurveLengths.size(), 3U);
  spline->AddControlPoint();
  EXPECT_EQ(spline->CurveCount(), 4);
  EXPECT_EQ(spline->mCurveLengths.size(), 4U);
  EXPECT_EQ(spline->mControlConstraints.size(), 5U);

  // A spline of no length lands on its end rather than past its curves.
  spline->mPoints.assign(7, Vector3{1, 1, 1});
  spline->mLength = 0;
  EXPECT_THAT(spline->GetPoint(0.5F), IsNear(Vector3{12, 1, 1}));
  spline->mPoints.resize(2);
  EXPECT_THAT([&] { spline->GetPoint(0.5F); }, FailsWith("has no curve"));
}

TEST_F(BezierSplineTest, ControlPointsCarryTheirTangentsAndKeepTheirConstraints) {
  spline->mPoints = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}};
  spline->mControlConstraints = {BezierConstraintType::MIRROR, BezierConstraintType::MIRROR,
                                 BezierConstraintType::MIRROR};
  spline->SetControlPoint(1, {1, 0, 3});
  EXPECT_EQ(spline->GetBackwardTangentPoint(1), (Vector3{1, 0, 2}));
  EXPECT_EQ(spline->GetForwardTangentPoint(1), (Vector3{1, 0, 4}));
  EXPECT_GT(spline->mLength, 6);

  // Mirrored, the other tangent is reflected; aligned, it keeps its own distance.
  spline->SetBackwardTangentPoint(1, {0, 0, 3});
  EXPECT_THAT(spline->GetForwardTangentPoint(1), IsNear(Vector3{2, 0, 3}));
  spline->SetControlPointConstraint(1, BezierConstraintType::ALIGN);
  spline->SetForwardTangentPoint(1, {1, 0, 6});
  EXPECT_THAT(spline->GetBackwardTangentPoint(1), IsNear(Vector3{1, 0, 2}));
  spline->SetControlPointConstraint(1, BezierConstraintType::FREE);
  spline->SetForwardTangentPoint(1, {5, 5, 5});
  EXPECT_THAT(spline->GetBackwardTangentPoint(1), IsNear(Vector3{1, 0, 2}));

  // Out of range reads as the origin and mirror; the ends have no outer tangent until the spline loops.
  EXPECT_EQ(spline->GetControlPoint(7), Vector3{});
  EXPECT_EQ(spline->GetControlPointConstraint(9), BezierConstraintType::MIRROR);
  EXPECT_EQ(spline->GetBackwardTangentPoint(0), Vector3{});
  spline->SetLoop(true);
  EXPECT_EQ(spline->GetControlPoint(2), spline->GetControlPoint(0));
  EXPECT_EQ(spline->GetBackwardTangentPoint(0), spline->mPoints[5]);
  EXPECT_EQ(spline->GetForwardTangentPoint(2), spline->mPoints[1]);
  spline->SetControlPoint(0, {0, 2, 0});
  EXPECT_EQ(spline->mPoints.back(), (Vector3{0, 2, 0}));
}

TEST_F(BezierSplineTest, InsertingKeepsTheShapeAndDeletingJoinsTheNeighbours) {
  spline->mPoints = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
  const Vector3 middle = spline->GetPoint(0, 0.5F);
  const Vector3 quarter = spline->GetPoint(0, 0.25F);
  spline->InsertControlPoint(1);
  ASSERT_EQ(spline->CurveCount(), 2);
  EXPECT_THAT(spline->GetControlPoint(1), IsNear(Vector3{1.5F, 2.25F, 0}));
  EXPECT_THAT(spline->transform().TransformPoint(spline->GetControlPoint(1)), IsNear(middle));
  EXPECT_THAT(spline->GetPoint(0, 0.5F), IsNear(quarter));

  spline->DeleteControlPoint(1);
  EXPECT_EQ(spline->CurveCount(), 1);
  EXPECT_EQ(spline->GetControlPoint(1), (Vector3{3, 0, 0}));
  spline->DeleteControlPoint(0);
  EXPECT_EQ(spline->CurveCount(), 1) << "a spline keeps one curve";

  spline->mPoints.clear();
  spline->AddControlPoint();
  EXPECT_EQ(spline->mPoints, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
}

}  // namespace
}  // namespace motte::test
