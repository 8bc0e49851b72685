/*
 * Checks the small helpers for time texts, build settings, random numbers, enum descriptions and
 * parsing of table cells, mostly by comparing results with fixed values. Several helpers are also
 * called from scripts, which proves the binding along with the result. The time zone, settings,
 * enum descriptions and registered types that the tests change are shared state, so a new test
 * should set what it depends on.
 */
#include <cstdlib>
#include <ctime>

#include "host/core/Describe.h"
#include "host/core/Settings.h"
#include "lib/util/EnumHelper.h"
#include "lib/util/PredefineUtil.h"
#include "lib/util/StringUtil.h"
#include "lib/util/TimeUtil.h"
#include "lib/util/XRandom.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(TimeUtilTest, Durations) {
  // 3725 is 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(TimeUtil::TimeToHHMMSS(3725, ":"), "01:02:05");
  // Hours are not folded into days and may take more than two digits.
  EXPECT_EQ(TimeUtil::TimeToHHMMSS(360000, "-"), "100-00-00");
  EXPECT_EQ(TimeUtil::TimeToMMSS(3725, ":"), "62:05");
  // 90061 is one day, one hour, one minute and one second; below a full day the day part is
  // dropped.
  EXPECT_EQ(TimeUtil::TimeToDDHHMMSS(90061, ":"), "1d 01:01:01");
  EXPECT_EQ(TimeUtil::TimeToDDHHMMSS(86399, ":"), "23:59:59");
  EXPECT_EQ(TimeUtil::TimeToDDHHMMSS(-90061, ":"), "00:00:00");
  EXPECT_EQ(TimeUtil::TimeToDHMS(90061), "1d 1h 1m 1s ");
  // Zero minutes are written after an hour, but zero seconds are not.
  EXPECT_EQ(TimeUtil::TimeToDHMS(3600), "1h 0m ");
  EXPECT_EQ(TimeUtil::TimeToDHMS(0), "");
}

TEST(TimeUtilTest, DatesEastOfGreenwich) {
  // The sign in a POSIX zone is reversed: EAST-8 lies eight hours ahead of UTC. The change takes
  // effect through tzset.
  setenv("TZ", "EAST-8", 1);
  tzset();
  // The flag true asks for UTC and false for local time, hence 06:13:20 for a moment that is
  // 22:13:20 in UTC the day before. CreatServerTime(0) is eight hours past the origin, the date
  // form gives 24 + 8 = 32 hours, and half a second before the origin truncates to 0.
  Script().Run(R"(
    local Time = GameFrameWork.TimeUtil
    expect(Time.TimeToYMDHMS(0, true), "1970-01-01 00:00:00")
    expect(Time.TimeToYMDHMS(1700000000, false), "2023-11-15 06:13:20")
    expect(Time.CurTimeSeconds(Time.CreatUtcServerTime(-5)), -5)
    assert(Time.CreatUtcServerTime(0) == Time.ORIGIN_TIME and Time.CreatUtcServerTime(-5) < Time.ORIGIN_TIME)
    expect(Time.ORIGIN_TIME:Format(), "1970-01-01 00:00:00")
    expect(Time.CurTimeSeconds(Time.CreatServerTime(0)), 8 * 3600)
    expect(Time.CurTimeSeconds(Time.ORIGIN_TIME:AddSeconds(-0.5)), 0)
    expect(Time.CreatUtcServerTime(1970, 1, 2), 32 * 3600)
    fails("CreatServerTime", Time.CreatServerTime, 2 ^ 62)
    Time.timeScale = 2
  )");
  // The script's assignment reached the C++ static.
  EXPECT_EQ(TimeUtil::timeScale, 2);
}

TEST(PredefineUtilTest, SettingsOverrideTheDefaults) {
  Script script;
  // The first of the two last parentheses closes the Lua call, the second belongs to the raw
  // literal.
  const auto flags = R"(
    local P = PredefineUtil
    return ("%d %s %s %d %s"):format(P.RELEASE_TYPE, P.IS_RELEASE, P.IS_RESOURCES, P.RELEASE_ID, P.IS_SCRIPT_RESOURCE))";
  EXPECT_EQ(script.Run(flags), "1 true false 1 false");
  Settings::Set("releaseType", "NULL");
  Settings::Set("isRelease", "false");
  Settings::Set("isResources", "true");
  Settings::Set("releaseId", "7");
  Settings::Set("isScriptResource", "1");
  // The same runtime sees the new settings, so the flags are not fixed when it starts. Both "true"
  // and "1" switch a flag on.
  EXPECT_EQ(script.Run(flags), "3 false true 7 true");
}

TEST(XRandomTest, ASeedFixesEverySequence) {
  EXPECT_EQ(XRandom(42).nextLong(), -5025562857975149833);
  EXPECT_EQ(XRandom(42).nextDouble(), 0.7275636800328681);
  EXPECT_FLOAT_EQ(XRandom(42).nextFloat(), 0.7275637F);
  // A bound that is a power of two takes the top bits directly: 8 needs three.
  EXPECT_EQ(XRandom(42).nextInt(8), XRandom(42).next(3));
  // Past 32 bits, the low 32 of the state shifted by fewer places.
  const auto draw = [](int bits) { return static_cast<uint32_t>(XRandom(42).next(bits)); };
  EXPECT_EQ(draw(40) >> 8, draw(32) & 0xFF'FFFF);
  EXPECT_EQ(draw(48) >> 16, draw(32) & 0xFFFF);
  EXPECT_EQ(draw(0), 0U);
  // Counts that are equal modulo 64 shift the state by as much, up to the ends of the range.
  for (const auto& [count, sameAs] :
       {std::pair(96, 32), std::pair(-16, 48), std::pair(INT32_MIN, 0), std::pair(INT32_MIN + 32, 32),
        std::pair(INT32_MAX - 23, 40), std::pair(INT32_MAX - 15, 48), std::pair(INT32_MAX, 0)}) {
    // INT32_MAX is 63 modulo 64, not 0, but shifts by 49 and by 48 both empty a 48-bit state, so
    // the last pair agrees as well.
    EXPECT_EQ(draw(count), draw(sameAs)) << count;
  }
  EXPECT_NE(XRandom().nextLong(), XRandom().nextLong());

  XRandom random(42);
  EXPECT_DOUBLE_EQ(random.nextGaussian(), 1.1419053154730547);
  // Gaussians come in pairs and the second is kept for the next call. Seeding must drop it, or the
  // next line would get 0.919 instead.
  random.setSeed(42);
  EXPECT_DOUBLE_EQ(random.nextGaussian(), 1.1419053154730547);
  EXPECT_DOUBLE_EQ(random.nextGaussian(), 0.9194079489827879);

  // The first draw, 1562431130, lies in the incomplete run and is passed over.
  EXPECT_EQ(XRandom(42).nextInt((1 << 30) + 1), 117392763);

  // nextBytes takes its count from the length of the text, here five. The first draw, 0xBA419D35,
  // gives four bytes from the lowest up, and the fifth is the low byte of the second draw.
  Script().Run(R"(
    local random = XRandom(42)
    expect(random:nextInt(), -1170105035)
    expect(random:nextInt(10), 3)
    random:setSeed(42)
    expect(random:nextBytes("....."), "\x35\x9D\x41\xBA\xF7")
    fails("bound must be positive", random.nextInt, random, 0)
  )");
}

TEST(EnumHelperTest, ADescriptionReplacesTheName) {
  EnumHelper::Annotate(ReleaseType::WIN, EnumDescriptionAttribute("Desktop"));
  EXPECT_EQ(EnumHelper::GetEnumDescription(ReleaseType::WIN), "Desktop");
  EXPECT_EQ(EnumHelper::GetEnumDescription(ReleaseType::IPHONE), "IPHONE");
  EXPECT_EQ(EnumHelper::GetEnumDescription(std::optional<ReleaseType>()), std::nullopt);
}

template <class T>
std::optional<T> Parsed(std::string_view text) {
  Value value;
  if (!StringUtil::TryParse(text, *kShapeOf<T>, value)) return std::nullopt;
  return FromValue<T>(value);
}

TEST(StringUtilTest, CellsAreParsedByShape) {
  EXPECT_EQ(Parsed<bool>("0"), false);
  EXPECT_EQ(Parsed<bool>("true"), std::nullopt);
  // The largest int32 is 2147483647, so this must be refused and not wrapped.
  EXPECT_EQ(Parsed<int32_t>("3000000000"), std::nullopt);
  EXPECT_EQ(Parsed<int64_t>("3000000000"), 3'000'000'000);
  EXPECT_EQ(Parsed<ReleaseType>("2"), ReleaseType::IPHONE);
  EXPECT_EQ(Parsed<ReleaseType>("ANDROID"), ReleaseType::ANDROID);
  // An unknown enum name raises an error, unlike the other refusals here.
  EXPECT_THROW(Parsed<ReleaseType>("TOASTER"), Error);
  using Rows = std::vector<std::vector<int>>;
  // Commas separate rows and bars separate cells; nothing between two commas is an empty row.
  EXPECT_EQ(Parsed<Rows>("1|2,,3"), (Rows{{1, 2}, {}, {3}}));
  EXPECT_EQ(Parsed<Rows>("1|x"), std::nullopt);
  // Inside a list the bars separate the components, spaces and a "z=" label are ignored, and the
  // empty piece after the last comma becomes a zero vector.
  EXPECT_THAT(Parsed<Ref<List<Vector3>>>("1| 2 |z=3,").value()->items, ElementsAre(Vector3{1, 2, 3}, Vector3{}));

  const LogCapture log;
  for (const char* text : {"1,2", "1,2,x", "1,2,z=x"}) EXPECT_EQ(Parsed<Vector3>(text), std::nullopt);
  EXPECT_EQ(log.text(), "ParseVector error :1,2\nParseVector error2 :1,2,x\nParseVector error3 :1,2,z=x\n");

  std::vector<int32_t> numbers{9};
  // The parsed numbers replace the 9 and are not appended to it.
  EXPECT_TRUE(StringUtil::TryParse(std::vector<std::string>{"1", "-2"}, numbers));
  EXPECT_THAT(numbers, ElementsAre(1, -2));
  EXPECT_FALSE(StringUtil::TryParse(std::vector<std::string>{"1.5"}, numbers));
}

struct Label {
  std::string text;
};
struct Reward {
  std::vector<std::string> parts;
};

TEST(StringUtilTest, RecordsParseThemselves) {
  // A class with a constructor from text gets the whole cell, so the comma in "a,b" stays.
  Types::instance().Class<Label>("Label").Constructor<std::string>();
  // A class with Init gets its pieces already split: "gold|5,wood" makes two rewards, and the
  // first receives "gold" and "5".
  Types::instance().Class<Reward>("Reward").Method(
      "Init", [](Reward& reward, std::vector<std::string> parts) { reward.parts = std::move(parts); });
  EXPECT_EQ(Parsed<Label>("a,b").value().text, "a,b");
  EXPECT_THAT(Parsed<std::vector<Reward>>("gold|5,wood").value().at(0).parts, ElementsAre("gold", "5"));
  EXPECT_FALSE(Parsed<DateTime>("2020"));
}

}  // namespace
}  // namespace motte::test
