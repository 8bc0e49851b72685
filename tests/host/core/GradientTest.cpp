/*
 * Checks how a gradient turns a time into a colour, whether it is built in code, read from JSON or
 * made by a Lua script. Colour keys and alpha keys form two separate lists, and the mode decides
 * whether a time between two keys mixes them or takes the later one. The form with a start and an
 * end colour works on the same two lists, so the tests can set one form and read the other.
 */
#include "host/assets/AssetCache.h"
#include "host/assets/MemberReader.h"
#include "host/core/Gradient.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST(Gradient, EvaluatesColourAndAlphaKeysApartInEitherMode) {
  Gradient gradient;
  // Given out of order and partly out of range.
  gradient.SetKeys({{kBlue, 1}, {kRed, -3}, {kGreen, 0.5F}}, {{0, 1}, {1, 0}});
  // Sorted and clamped, the colours are red at 0, green at 0.5 and blue at 1, while alpha falls
  // from 1 to 0. Blend at 0.25 is halfway from red to green with alpha 0.75. Fixed takes the first
  // key at or after the time: 0.25 gives green with alpha 0, and 0.51 already gives blue.
  struct Case {
    GradientMode mode;
    float time;
    Color expected;
  };
  for (const auto [mode, time, expected] : {
           Case{GradientMode::Blend, 0.25F, {0.5F, 0.5F, 0, 0.75F}},
           Case{GradientMode::Blend, 0.75F, {0, 0.5F, 0.5F, 0.25F}},
           Case{GradientMode::Blend, -1, kRed},
           Case{GradientMode::Blend, NAN, kRed},
           Case{GradientMode::Blend, 2, {0, 0, 1, 0}},
           Case{GradientMode::Fixed, 0, kRed},
           Case{GradientMode::Fixed, 0.25F, {0, 1, 0, 0}},
           Case{GradientMode::Fixed, 0.5F, {0, 1, 0, 0}},
           Case{GradientMode::Fixed, 0.51F, {0, 0, 1, 0}},
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " at " << time);
    gradient.mode = mode;
    const Color actual = gradient.Evaluate(time);
    EXPECT_NEAR(actual.r, expected.r, 1e-6F);
    EXPECT_NEAR(actual.g, expected.g, 1e-6F);
    EXPECT_NEAR(actual.b, expected.b, 1e-6F);
    EXPECT_NEAR(actual.a, expected.a, 1e-6F);
  }
  EXPECT_EQ(gradient.colorKeys().front(), (GradientColorKey{kRed, 0}));

  // Two keys of one time make a step.
  gradient.mode = GradientMode::Blend;
  gradient.SetColorKeys({{kBlack, 0}, {kBlack, 0.5F}, {kWhite, 0.5F}, {kWhite, 1}});
  EXPECT_EQ(gradient.Evaluate(0.49F).r, 0);
  EXPECT_EQ(gradient.Evaluate(0.5F).r, 1);

  // Without any keys the gradient is opaque white. A time of NaN has no place in the order, so
  // such a key is refused.
  gradient.SetKeys({}, {});
  EXPECT_EQ(gradient.Evaluate(0.3F), kWhite);
  EXPECT_THROW(gradient.SetAlphaKeys({{1, 0}, {0, NAN}}), Error);
}

TEST(Gradient, TwoColoursAreItsEnds) {
  Gradient gradient(kRed, Color{0, 0, 1, 0});
  EXPECT_EQ(gradient.Evaluate(0.5F), (Color{0.5F, 0, 0.5F, 0.5F}));
  // Replaces the alpha of the end as well as its colour: 0 becomes 1, so the middle is opaque
  // again.
  gradient.SetTo(kGreen);
  EXPECT_EQ(gradient.Evaluate(0.5F), (Color{0.5F, 0.5F, 0, 1}));
  EXPECT_EQ(gradient.colorKeys().size(), 2);

  // An end without a key gets one.
  gradient.SetKeys({{kBlue, 0.5F}}, {{0.5F, 0.5F}});
  // Adds a key at 0 to both lists. At 0.25, halfway to the keys at 0.5, red meets blue and alpha 1
  // meets 0.5, which gives 0.75.
  gradient.SetFrom(kRed);
  EXPECT_EQ(gradient.Evaluate(0.25F), (Color{0.5F, 0, 0.5F, 0.75F}));
  EXPECT_EQ(gradient.to(), (Color{0, 0, 1, 0.5F}));
}

TEST(Gradient, FilesGiveItByItsEndsOrByItsKeys) {
  const AssetFile file{.name = "Sky", .path = "Sky.prefab"};
  const AssetResolver resolver = [](const AssetFile&, std::string_view) { return Values(); };
  const MemberReader reader({file, resolver});
  const auto read = [&](std::string_view json) {
    return reader.Read<std::vector<Gradient>>(Document::Parse(json)->Get("day"));
  };

  // An end that the file leaves out is white, so the first gradient runs from white to clear
  // black. An empty list of alpha keys means opaque.
  const std::vector<Gradient> day = read(R"({"day": [{"to": "#00000000"}, {"from": "#ff0000", "to": "#0000ff"},
    {"colorKeys": [{"color": "#00ff00", "time": 0.5}], "alphaKeys": [], "mode": "Fixed"}]})");
  ASSERT_EQ(day.size(), 3);
  EXPECT_EQ(day[0].Evaluate(0.5F), (Color{0.5F, 0.5F, 0.5F, 0.5F}));
  EXPECT_EQ(day[1].Evaluate(0.5F), (Color{0.5F, 0, 0.5F, 1}));
  EXPECT_EQ(day[2].Evaluate(0.9F), kGreen);
  EXPECT_EQ(day[2].mode, GradientMode::Fixed);
  EXPECT_THAT([&] { read(R"({"day": [{"colorKeys": [{"colour": "#ffffff"}]}]})"); }, FailsWith("colour"));
  EXPECT_THAT([&] { read(R"({"day": [{"mode": "Smooth"}]})"); }, FailsWith("Blend, Fixed"));
}

TEST(Gradient, ScriptsMakeAndEvaluateOne) {
  Script lua;
  // The blue key is given first but ends up second, since keys are kept in order of time. A lone
  // alpha key holds for the whole range.
  lua.Run(R"(
    local red, blue = Host.Color(1, 0, 0, 1), Host.Color(0, 0, 1, 1)
    local gradient = Host.Gradient()
    expect(gradient:Evaluate(0.5), Host.Color.white)
    gradient.colorKeys = {Host.GradientColorKey(blue, 1), Host.GradientColorKey(red, 0)}
    gradient.alphaKeys = {Host.GradientAlphaKey(0, 0.5)}
    expect(gradient:Evaluate(0.5), Host.Color(0.5, 0, 0.5, 0))
    expect(#gradient.colorKeys, 2)
    expect(gradient.colorKeys[1].time, 0)
    gradient.mode = Host.GradientMode.Fixed
    expect(gradient:Evaluate(0.25), Host.Color(0, 0, 1, 0))

    local ends = Host.Gradient(red, blue)
    ends.to = Host.Color(0, 1, 0, 0)
    expect(ends:Evaluate(1), Host.Color(0, 1, 0, 0))
    expect(Host.Gradient(red):Evaluate(0.7), red)
    fails("time", function() ends:SetKeys({Host.GradientColorKey(red, 0 / 0)}, {}) end))");
}

}  // namespace
}  // namespace motte::test
