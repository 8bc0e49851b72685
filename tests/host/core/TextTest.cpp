/*
 * Checks text in its several encodings, number and date formats, digests, patterns, settings and
 * threads. Lengths and positions for scripts count UTF-16 units, while pattern matches report byte
 * offsets into UTF-8. The thread tests start real threads and depend on order: work is seen to
 * arrive or a thread is joined before the result is judged.
 */
#include "host/core/DateTime.h"
#include "host/core/Digest.h"
#include "host/core/Pattern.h"
#include "host/core/Settings.h"
#include "host/core/SyncQueue.h"
#include "host/core/Text.h"
#include "host/core/Thread.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(TextTest, ScriptsCountInUtf16Units) {
  // The emoji takes two units and the other characters one each, which makes five.
  const std::string text = "a城😀z";
  EXPECT_EQ(Text::Utf16Length(text), 5);
  EXPECT_EQ(Text::Utf16Substring(text, 1, 3), "城😀");
  // Unit 3 is the second half of the emoji, which cannot stand alone and becomes the replacement
  // character.
  EXPECT_EQ(Text::Utf16Substring(text, 3, 2), "\uFFFDz");
  // Start plus length exceeds 32 bits here, so a sum taken in that type would wrap and slip past
  // the range check.
  EXPECT_THAT([&] { Text::Utf16Substring(text, 1, INT32_MAX); }, FailsWith("leave"));
  EXPECT_EQ(Text::Trim("\u3000 a b\u00A0\n"), "a b");
}

TEST(TextTest, MalformedBytesAreReplacedOneByOne) {
  // In turn an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short and a lone
  // continuation byte. Each byte counts by itself, so the first gives two replacements.
  for (const std::string bytes : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\x9F", "\x80"}) {
    EXPECT_EQ(Text::ToUtf16(Text::FromBytes(bytes + "!")), std::u16string(bytes.size(), u'\uFFFD') + u"!");
  }
}

TEST(TextTest, NumbersHaveTheGeneralForm) {
  // Doubles show up to 15 significant digits, which hides the error in 0.1 + 0.2, and floats
  // seven. The exponent form starts at 1E+15 and below 0.0001.
  const std::pair<double, const char*> doubles[] = {{0.1 + 0.2, "0.3"},      {1e14, "100000000000000"}, {1e15, "1E+15"},
                                                    {0.0001, "0.0001"},      {0.00001, "1E-05"},        {-0.0, "0"},
                                                    {-HUGE_VAL, "-Infinity"}};
  for (const auto& [number, text] : doubles) EXPECT_EQ(NumberText::Of(number), text);
  EXPECT_EQ(NumberText::Of(12345678.0F), "1.234568E+07");

  EXPECT_EQ(NumberText::ParseInt32(" +12 "), 12);
  // The smallest number has no positive counterpart, so it cannot be read as a positive value and
  // then negated.
  EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(NumberText::ParseDouble("-.5e1"), -5);
  for (const char* text : {"", "-", "+-1", "1.0", "2147483648", "0x10"}) {
    EXPECT_FALSE(NumberText::ParseInt32(text)) << text;
  }
  for (const char* text : {"inf", "nan", "1e999", "1e"}) EXPECT_FALSE(NumberText::ParseDouble(text)) << text;
}

TEST(TextTest, DatesAreTicks) {
  const DateTime leapDay = DateTime::FromFields({2024, 2, 29, 13, 5, 9, 70});
  // A tick is 100 nanoseconds, so the 70 milliseconds are the 700,000 at the end. Weekdays count
  // from Sunday as 0, which makes this Thursday 4.
  EXPECT_EQ(leapDay.ticks, 638'448'087'090'700'000);
  EXPECT_EQ(leapDay.dayOfWeek(), 4);
  EXPECT_EQ(leapDay.Format("yy/M/dd hh:mm:ss.fff"), "24/2/29 01:05:09.070");
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).Format(), "1969-12-31 23:59:59");
  EXPECT_THAT([] { DateTime::FromFields({2023, 2, 29}); }, FailsWith("no such date"));
  EXPECT_THAT([] { DateTime::FromUnixMilliseconds(INT64_MAX); }, FailsWith("outside"));

  // POSIX zones count westward, so -8 lies eight hours ahead of UTC and 13 o'clock becomes 21.
  setenv("TZ", "XXX-8", 1);
  tzset();
  EXPECT_EQ(leapDay.ToLocal().Format("HH"), "21");
  EXPECT_EQ(leapDay.ToLocal().ToUtc(), leapDay);
}

TEST(TextTest, Digests) {
  EXPECT_EQ(Md5::Of("abc"), "900150983CD24FB0D6963F7D28E17F72");
  for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD", "//79"}}) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  // Padding left out, data after the padding, a single character that holds too few bits for a
  // byte, and a character outside the alphabet.
  for (const char* text : {"Zg", "Zg=a", "Z===", "Zg!="}) EXPECT_THROW(Base64::Decode(text), Error) << text;
}

TEST(TextTest, APatternGivesUpOnRunawayWork) {
  // The malformed byte ends the first match without making the search fail. The second starts at
  // byte 8: one for the letter, six for two characters, one for the bad byte. A group that took no
  // part is empty.
  const auto matches = Pattern("(城+)(x)?").FindAll("a城城\xFF城x");
  ASSERT_EQ(matches.size(), 2U);
  EXPECT_THAT(matches[0].groups, ElementsAre("城城", "城城", ""));
  EXPECT_EQ(matches[1].start, 8U);
  // The nested repeats allow exponentially many ways to split the run of letters. The search stops
  // early and reports no match.
  EXPECT_FALSE(Pattern("^(a+)+$").Find(std::string(100, 'a') + "b"));
}

TEST(TextTest, ASettingOfTheWrongTypeIsNamed) {
  Settings::Set("retries", "many");
  EXPECT_EQ(Settings::Integer("absent", 3), 3);
  EXPECT_THAT([] { Settings::Integer("retries", 3); }, FailsWith("retries"));
}

TEST(ThreadTest, AStopWakesEveryKindOfSleep) {
  // Declared before the threads that use them, so they are destroyed after them.
  SyncQueue<int> queue;
  std::atomic<int> taken = 0;
  Thread sleeper, waiter;
  sleeper.Start("sleeper", [](const std::stop_token& stop) { Thread::Sleep(stop, std::chrono::hours(1)); });
  waiter.Start("waiter", [&](const std::stop_token& stop) {
    while (const auto item = queue.WaitPop(stop)) taken += *item;
  });
  queue.Push(5);
  ASSERT_TRUE(WaitUntil([&] { return taken == 5; }));
  Thread::StopAll();
  EXPECT_FALSE(sleeper.isRunning() || waiter.isRunning());
}

TEST(ThreadTest, AFailureAtTheTopIsLoggedAndWorkCanBePosted) {
  const LogCapture log;
  bool ranOnMain = false;
  Thread thread;
  thread.Start("failing", [&](const std::stop_token&) {
    MainThread::Post([&] { ranOnMain = MainThread::IsCurrent(); });
    // Called on the thread itself, this must return and not wait for its own end; the error thrown
    // next shows that it does.
    thread.Stop();
    if (!MainThread::IsCurrent()) throw Error("broken");
  });
  // After the join the work has surely been posted and the error logged; the frames then let the
  // main thread run what was posted.
  thread.Join();
  RunFrames();
  EXPECT_TRUE(ranOnMain);
  EXPECT_EQ(log.Count("broken"), 1);
}

}  // namespace
}  // namespace motte::test
