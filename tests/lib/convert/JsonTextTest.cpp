/*
 * Passes JSON texts through Read and Write to fix which kinds of value come out, and what a broken
 * text leaves behind in the log.
 */
#include "host/core/Hashtable.h"
#include "lib/convert/JsonText.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(JsonTextTest, ReadsScalarsTablesAndListsAndWritesThemBack) {
  EXPECT_EQ(JsonText::Read("true"), true);
  // Too large for 32 bits, so it comes back as int64_t.
  EXPECT_EQ(JsonText::Read("3000000000"), int64_t{3'000'000'000});
  EXPECT_EQ(JsonText::Read("\"12\""), "12");
  EXPECT_TRUE(JsonText::Read("").isNone());
  const Value table = JsonText::Read(R"({"a":[1,"x"]})");
  ASSERT_TRUE(table.As<Hashtable>());
  EXPECT_EQ(JsonText::Write(table), R"({"a":[ 1, "x" ]})");
}

TEST(JsonTextTest, AFailureIsLoggedAndGivesNothing) {
  LogCapture log;
  EXPECT_TRUE(JsonText::Read("[]]").isNone());
  EXPECT_THAT(log.text(), HasSubstr("json:[]]"));
}

}  // namespace
}  // namespace motte::test
