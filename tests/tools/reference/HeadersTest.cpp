/*
 * Tests how Headers matches described types with the C++ text they come from. Each test writes
 * source files into a temporary folder, describes a type of the same name to the global Types, and
 * asks for comments and parameter names. The text is just read, never compiled, so it may differ
 * from the real functions here, and the tests use that to show which of the two a name was taken
 * from.
 */
#include "Headers.h"
#include "host/core/Describe.h"
#include "host/files/Files.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

struct Ledger : Object {
  void Add(int amount, const std::string& reason) { total += amount + static_cast<int>(reason.size()); }
  int total = 0;
};

// A class comment as long as those of the grids: the comments of the members below it must still be found.
TEST(HeadersTest, FindsCommentsBelowALongClassComment) {
  std::string header = "#pragma once\n\n";
  // Sixty lines push the members far down from the start of the class, and numbering them shows
  // below that neither end of the comment is cut off.
  for (int line = 0; line < 60; ++line) header += "/// Line " + std::to_string(line) + " of what a ledger is.\n";
  header +=
      "class Ledger : public Object {\n public:\n  /// Books an amount.\n  ///\n  /// The reason is kept.\n"
      "  void Add(int amount, const std::string& reason);\n  // Not for the reference.\n  int total = 0;\n};\n";
  const TempFolder source;
  Files::Write(source / "Ledger.h", header);

  // The names given here are what ties the type to the header's text, so they must be spelt as in
  // `header`.
  Types::instance().Class<Ledger>("Ledger").Method("Add", &Ledger::Add).Field("total", &Ledger::total);
  const Type& type = Types::instance().Get("Ledger");
  const Headers headers(source.path());

  const std::vector<std::string> classComment = headers.CommentOf(type);
  ASSERT_EQ(classComment.size(), 60U);
  EXPECT_EQ(classComment.front(), "Line 0 of what a ledger is.");
  EXPECT_EQ(classComment.back(), "Line 59 of what a ledger is.");

  // The number is the count of parameters, by which overloads can be told apart.
  const Headers::Declaration add = headers.Find(*type.Find("Add"), 2);
  // A bare `///` stays as an empty line, so paragraphs survive.
  EXPECT_THAT(add.comment, testing::ElementsAre("Books an amount.", "", "The reason is kept."));
  EXPECT_THAT(add.parameters, testing::ElementsAre("amount", "reason"));
  // No Add with one parameter is declared, so nothing is found, rather than the nearest match.
  EXPECT_TRUE(headers.Find(*type.Find("Add"), 1).comment.empty());
  // The plain `//` comment above `total` doesn't count as documentation.
  EXPECT_TRUE(headers.Find(*type.Find("total")).comment.empty());
}

struct Till : Object {
  int total = 0;
};

// Free functions of a header, and lambdas and functions of the folder's types.cpp, give their parameters' names.
TEST(HeadersTest, NamesTheParametersOfFunctionsAndOfWhatTheBindingsDescribe) {
  const TempFolder source;
  Files::Write(source / "shop/Till.h",
               "#pragma once\n\nstruct Till : Object {\n  int total = 0;\n};\n\n/// Rounds to a coin.\n"
               "int Round(int amount, int coin);\n");
  // Covers three forms of binding: a named function, a lambda as a method and a lambda as a static
  // method.
  Files::Write(
      source / "shop/types.cpp",
      "int Opening(Till& till, int float_) {\n  return till.total = float_;\n}\n\n"
      "void DescribeShop(Types& types) {\n  types.Class<Till>(\"Till\")\n"
      "      .Method(\"Open\", &Opening)\n"
      "      .Method(\"Take\", [](Till& till, int amount, std::string_view reason) { till.total += amount; })\n"
      "      .StaticMethod(\"Coin\", [](int amount) { return amount % 5; });\n}\n");
  Types::instance()
      .Class<Till>("Till")
      .StaticMethod("Round", [](int amount, int coin) { return amount / coin * coin; })
      .Method("Open", [](Till& till, int amount) { return till.total = amount; })
      .Method("Take", [](Till& till, int amount, std::string_view) { till.total += amount; })
      .StaticMethod("Coin", [](int amount) { return amount % 5; });
  const Type& type = Types::instance().Get("Till");
  const Headers headers(source.path());

  const Headers::Declaration round = headers.Find(*type.FindStatic("Round"), 2);
  // Round stands outside the struct in the header, yet is found for the static method of that
  // name.
  EXPECT_THAT(round.comment, testing::ElementsAre("Rounds to a coin."));
  EXPECT_THAT(round.parameters, testing::ElementsAre("amount", "coin"));
  // The function described above calls this parameter `amount`; `float_` can come just from the
  // text of types.cpp, by way of Opening.
  EXPECT_THAT(headers.Find(*type.Find("Open"), 1).parameters, testing::ElementsAre("float_"));
  // The leading `till` is the object itself and is left out, so two parameters remain. The second
  // has no name in the lambda above.
  EXPECT_THAT(headers.Find(*type.Find("Take"), 2).parameters, testing::ElementsAre("amount", "reason"));
  EXPECT_THAT(headers.Find(*type.FindStatic("Coin"), 1).parameters, testing::ElementsAre("amount"));
  EXPECT_THAT(headers.Find(*type.Find("Take"), 3).parameters, testing::IsEmpty());
}

}  // namespace
}  // namespace motte::test
