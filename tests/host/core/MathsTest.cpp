/*
 * Checks the maths helpers: damped motion, quaternion blending, the random source, hex colours and
 * mirrored matrices, some of them through scripts too. Random numbers come from one source shared
 * by C++ and Lua, so a test that needs known values sets the seed first, and each draw moves the
 * source on. The damping functions keep their velocity in a variable of the caller, which has to
 * be passed in again at the next step.
 */
#include <climits>
#include <set>

#include "host/core/Maths.h"
#include "host/core/Random.h"
#include "host/core/Settings.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// Takes the next values from the shared source, so the result depends on the last seed and on the
// draws made since.
std::vector<float> Draws(int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::value());
  return draws;
}

TEST(MathsTest, SmoothDampSettlesOnTheTargetWithoutPassingIt) {
  struct Case {
    float smoothTime, deltaTime;
  };
  // The last two cases take steps longer than the smoothing time, where a plain spring step would
  // shoot past the target. A smoothing time of zero must not divide by zero either.
  for (const auto [smoothTime, deltaTime] : {Case{0.3F, 1 / 60.0F}, Case{0.3F, 0.25F}, Case{0.05F, 1}, Case{0, 0.1F}}) {
    SCOPED_TRACE(testing::Message() << smoothTime << " s, steps of " << deltaTime);
    float current = 0, velocity = 0, last = 0;
    Vector3 point{}, pointVelocity{};
    for (float time = 0; time < 4 * std::max(smoothTime, deltaTime); time += deltaTime) {
      current = SmoothDamp(current, 10, velocity, smoothTime, INFINITY, deltaTime);
      point = SmoothDamp(point, {0, 6, -8}, pointVelocity, smoothTime, INFINITY, deltaTime);
      ASSERT_GE(current, last);
      ASSERT_LE(current, 10);
      // The offset from the target, projected on the way there: -100 at the start, 0 on the target
      // and positive once the point has passed it.
      ASSERT_LE(Dot(point - Vector3{0, 6, -8}, Vector3{0, 6, -8}), 0);
      last = current;
    }
    EXPECT_NEAR(current, 10, 0.1F);
    EXPECT_NEAR(Distance(point, {0, 6, -8}), 0, 0.1F);
  }

  float velocity = 3;
  // A step of no time changes neither the value nor the velocity.
  EXPECT_EQ(SmoothDamp(1.0F, 5.0F, velocity, 0.3F, INFINITY, 0), 1);
  EXPECT_EQ(velocity, 3);
  Vector2 current{}, velocity2{};
  // Sixty steps make one second, so a top speed of 2 allows a way of 2 units, however far the
  // target is.
  for (int step = 0; step < 60; ++step) current = SmoothDamp(current, {100, 0}, velocity2, 0.3F, 2, 1 / 60.0F);
  EXPECT_LE(current.x, 2.01F);
  EXPECT_GT(current.x, 1);
  velocity2 = {};
  // With a top speed of 0 the point stays where it is.
  EXPECT_EQ(SmoothDamp(Vector2{1, 1}, {2, 2}, velocity2, 0.3F, 0, 1), (Vector2{1, 1}));
}

TEST(MathsTest, QuaternionLerpNormalisesAndTakesTheShortWay) {
  const Quaternion from = Quaternion::Euler({0, 20, 0}), to = Quaternion::Euler({0, 100, 0});
  const Quaternion half = Quaternion::Lerp(from, to, 0.5F);
  EXPECT_NEAR(Length(Vector4{half.x, half.y, half.z, half.w}), 1, 1e-6F);
  EXPECT_THAT(half.eulerAngles(), IsNear(Vector3{0, 60, 0}));
  // Off the even pace of `Slerp` by a little.
  EXPECT_NEAR(Quaternion::Lerp(from, to, 0.25F).eulerAngles().y, 40, 1.5F);
  // A quaternion and its negative are the same rotation. Mixed as they stand, these two would go
  // the long way round, so one has to change its sign first.
  const Quaternion flipped{-to.x, -to.y, -to.z, -to.w};
  EXPECT_THAT(Quaternion::Lerp(from, flipped, 0.5F).eulerAngles(), IsNear(Vector3{0, 60, 0}));
  // The amount is clamped to 1. In the next line a blend of length zero cannot be normalised and
  // gives the default quaternion.
  EXPECT_EQ(Quaternion::Lerp(from, to, 7), to);
  EXPECT_EQ(Quaternion::Lerp({0, 0, 0, 0}, {0, 0, 0, 0}, 0.5F), Quaternion{});
}

TEST(MathsTest, TheRandomSourceRepeatsForOneSeedAndOnlyForIt) {
  Random::InitState(7);
  const std::vector<float> first = Draws(8);
  Random::InitState(7);
  EXPECT_EQ(Draws(8), first);
  Random::InitState(8);
  EXPECT_NE(Draws(8), first);

  // The setting holds text. One that reads as a number acts like `InitState`; another is logged
  // and leaves the source with a different sequence.
  Settings::Set(Random::kSeedSetting, "7");
  Random::Restart();
  EXPECT_EQ(Draws(8), first);
  Settings::Set(Random::kSeedSetting, "seven");
  LogCapture log;
  Random::Restart();
  EXPECT_NE(Draws(8), first);
  EXPECT_EQ(log.Count("randomSeed"), 1);
  // Leaves a readable seed behind in place of the broken one.
  Settings::Set(Random::kSeedSetting, "7");
}

TEST(MathsTest, RandomRangesKeepToTheirBounds) {
  Random::InitState(1);
  std::set<int> seen;
  double sum = 0;
  for (int i = 0; i < 10'000; ++i) {
    const float unit = Random::value(), ranged = Random::Range(-2.0F, 3.0F);
    ASSERT_TRUE(unit >= 0 && unit < 1);
    ASSERT_TRUE(ranged >= -2 && ranged < 3);
    sum += unit;
    seen.insert(Random::Range(0, 4));
    // With the bounds reversed the first is still included and the second is not: 10, 9 and 8.
    // Adding 100 keeps them apart from the draws of 0 to 3.
    seen.insert(Random::Range(10, 7) + 100);
    // The width of this range does not fit in an `int`, so computing it as one would overflow.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_NEAR(sum / 10'000, 0.5, 0.02);
  EXPECT_EQ(seen, (std::set{0, 1, 2, 3, 108, 109, 110}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(1.5F, 1.5F), 1.5F);
}

TEST(MathsTest, ScriptsDampLerpAndDrawFromTheOneSource) {
  // The script sets the same seed and must draw the same first value, which shows that both sides
  // share one source.
  Random::InitState(3);
  const float expected = Random::value();
  Script script;
  script.Set("expected", expected);
  // Lua has no reference parameters, so the damping returns the new velocity as a second result.
  // `1 / 0` is infinity, that is, no limit on the speed.
  script.Run(R"(
    Host.Random.InitState(3)
    expect(Host.Random.value, expected)
    local n = Host.Random.Range(0, 3)
    expect(n == math.floor(n) and n >= 0 and n < 3, true)
    local f = Host.Random.Range(0.5, 0.75)
    expect(f >= 0.5 and f < 0.75, true)

    local point, velocity = Host.Vector3.SmoothDamp(Host.Vector3.zero, Host.Vector3(0, 0, 10), Host.Vector3.zero, 0.3, 1 / 0, 0.1)
    expect(point.z > 0 and point.z < 10 and velocity.z > 0, true)
    local half = Host.Quaternion.Lerp(Host.Quaternion.identity, Host.Quaternion.Euler(0, 90, 0), 0.5)
    expect(math.floor(half.eulerAngles.y + 0.5), 45)
  )");
}

TEST(MathsTest, HexColoursReadSixOrEightDigitsAndNothingElse) {
  // "+12345" and "#FF800" have the right length, so each character must be checked; a general
  // number parser would accept the sign.
  const struct {
    std::string_view digits;
    std::optional<Color> color;
  } cases[] = {
      {"FF8000", Color{1, 128.0F / 255, 0, 1}},
      {"ff800040", Color{1, 128.0F / 255, 0, 64.0F / 255}},
      {"000000", kBlack},
      {"", std::nullopt},
      {"FF80", std::nullopt},
      {"FF80000", std::nullopt},
      {"FF80004000", std::nullopt},
      {"12345g", std::nullopt},
      {"+12345", std::nullopt},
      {"#FF800", std::nullopt},
  };
  for (const auto& each : cases) EXPECT_EQ(ColorFromHex(each.digits), each.color) << each.digits;
}

TEST(MathsTest, AMatrixMirrorsOnlyWithAnOddNumberOfFlippedAxes) {
  // Turning and moving do not mirror. The product of the three scales decides: one or three
  // negative factors make it negative, two cancel out.
  const Quaternion turn = Quaternion::Euler({30, 60, 90});
  EXPECT_FALSE(Matrix4::Compose({1, 2, 3}, turn, {2, 2, 2}).mirrors());
  EXPECT_TRUE(Matrix4::Compose({1, 2, 3}, turn, {-1, 1, 1}).mirrors());
  EXPECT_FALSE(Matrix4::Compose({}, turn, {-1, -1, 1}).mirrors());
  EXPECT_TRUE(Matrix4::Compose({}, {}, {-1, -1, -1}).mirrors());
}

}  // namespace
}  // namespace motte::test
