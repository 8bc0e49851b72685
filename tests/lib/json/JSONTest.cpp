/*
 * Tests the JSON tree from its text form to its binary form. Texts go through a lenient parser and
 * are compared by what ToString writes; then trees are read and changed through typed accessors,
 * and saved and loaded by file, stream and Base64. Limits matter throughout: excessive nesting,
 * cycles and damaged bytes must end in an error and not in a crash.
 */
#include <sstream>

#include "lib/json/JSON.h"
#include "lib/util/BinaryInput.h"
#include "lib/util/BinaryOutput.h"
#include "lib/util/Nesting.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using namespace std::string_literals;

std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

Ref<JSONNode> FromBinary(const std::string& bytes) {
  BinaryInput in(bytes);
  return JSONNode::Deserialize(in);
}

TEST(JSONTest, TextsAreReadLenientlyAndWrittenExactly) {
  // Each pair holds a text and its exact rewriting. Numbers keep their digits, so 1.50 isn't
  // shortened. A repeated name keeps its first place and takes the last value. In [1,2 without an
  // end, 2 is lost, since no comma or bracket follows to store it. Half a surrogate pair becomes
  // U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a":1,"b":"x y","c":true,"d":null})", R"({"a":1, "b":"x y", "c":true, "d":null})"},
      {"{\t\"a\" :\r\n 1.50 , b : 1e3 }", R"({"a":1.50, "b":1e3})"},
      {R"([[],{},[1,"2"]])", R"([ [  ], {}, [ 1, "2" ] ])"},
      // Empty and unnamed values are dropped.
      {R"({"a":"","b":,"":1,2,{"c":3}})", "{}"},
      {R"([1,,"",name:2,])", "[ 1, 2 ]"},
      {R"("a":1,{"b":2})", R"({"b":2})"},
      // Brackets need not match, nor be closed.
      {R"({"a":[1,2}])", R"({"a":[ 1, 2 ]})"},
      {R"({"a":[1,2)", "[ 1 ]"},
      {R"({"a":1} trailing)", R"({"a":1})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3, "b":2})"},
      // Only a comma leaves a name untrimmed.
      {R"({" a ":1," b ":[]," c ":3})", R"({" a ":1, "b":[  ], "c":3})"},
      {R"([1"2"3, 4\é5])", R"([ "123", 45 ])"},
      {"[\"{[a:\r\nb,]}\"]", R"([ "{[a:b,]}" ])"},
      {R"({"k\nk":"\u0041\t\r\b\f\/\\\"\q"})", R"({"k\nk":"A\t\r\b\f/\\\"q"})"},
      {R"(["\u4e2d\uD83D\ude00文", "\ud83d\u0041\ude00"])", "[ \"中😀文\", \"\uFFFDA\uFFFD\" ]"},
      {"[\"\\u0000\x1f\x7f\"]", "[ \"\\u0000\\u001F\x7f\" ]"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(JSON::Parse(text)->ToString(), written) << text;
  for (const char* text : {"", "12", R"("text")", "\\"}) EXPECT_FALSE(JSON::Parse(text)) << text;
}

TEST(JSONTest, BrokenTextsFail) {
  const std::pair<std::string, std::string> cases[] = {
      {"]", "JSON Parse: Too many closing brackets"},
      {R"({"a":1}})", "JSON Parse: Too many closing brackets"},
      {R"({"a:1})", "JSON Parse: Quotation marks seems to be messed up."},
      {R"(["a\)", "escape"},
      {R"(["\u12)", "hexadecimal"},
      {R"(["\u12g4"])", "hexadecimal"},
      {R"(["\ud83d\u1)", "hexadecimal"},
      {NestedArrays(kMaxNesting + 1), "nested too deeply"},
  };
  for (const auto& each : cases) EXPECT_THAT([&] { JSON::Parse(each.first); }, FailsWith(each.second));
}

TEST(JSONTest, DepthAndCyclesNeverOverflowTheStack) {
  const auto deepest = JSON::Parse(NestedArrays(kMaxNesting));
  EXPECT_EQ(JSONNode::LoadFromBase64(deepest->SaveToBase64())->ToString(), deepest->ToString());

  Ref<JSONNode> chain = New<JSONArray>();
  // Add sets no limit on depth, so writing has to check for itself, and releasing the chain at the
  // end has to cope with 200,000 levels too.
  for (int i = 0; i < 200'000; ++i) {
    const auto outer = New<JSONArray>();
    outer->Add(chain);
    chain = outer;
  }
  EXPECT_THAT([&] { chain->ToString(); }, FailsWith("nested too deeply"));

  const auto cycle = New<JSONClass>();
  cycle->Set("self", cycle);
  EXPECT_THAT([&] { cycle->ToString(""); }, FailsWith("contains itself"));
  EXPECT_THAT([&] { cycle->SaveToBase64(); }, FailsWith("contains itself"));
  cycle->Remove("self");
}

TEST(JSONTest, TheIndentedForm) {
  EXPECT_EQ(JSON::Parse(R"({"a":[1,{}],"b":"x"})")->ToString(">"),
            "{\n>   \"a\" : [ \n>      1, \n>      {\n>      }\n>   ], \n>   \"b\" : \"x\"\n>}");
}

TEST(JSONTest, ScalarsAreTypedByTheirText) {
  const auto all = JSON::Parse(R"([12, "12", 3000000000, 1.5, TRUE, " false ", null])");
  std::string kinds;
  for (const auto& node : all->Childs()) {
    kinds += node->isInt() ? 'i' : node->isLong() ? 'l' : node->isBool() ? 'b' : '-';
  }
  // Kinds are recognized for bare text only: the quoted 12 and false get a dash, yet AsInt and
  // AsBool still convert them.
  EXPECT_EQ(kinds, "i-l-b--");
  EXPECT_EQ(all->Get(1)->AsInt(), 12);
  EXPECT_EQ(all->Get(2)->AsInt(), 0);
  EXPECT_EQ(all->Get(2)->AsLong(), 3'000'000'000);
  EXPECT_EQ(all->Get(3)->AsInt(), 0);
  EXPECT_EQ(all->Get(3)->AsFloat(), 1.5F);
  EXPECT_FALSE(all->Get(5)->AsBool());
  EXPECT_TRUE(all->Get(6)->AsBool());
  EXPECT_FALSE(all->AsBool());

  all->Get(0)->SetAsDouble(1e16);
  all->Get(1)->SetAsBool(true);
  all->Set(2, 1.0F / 3);
  all->Set(3, 0.1 + 0.2);
  all->Set(4, "5");
  all->Set(99, int64_t{1} << 60);
  // A changed node keeps its quotes, hence "true", and index 99 is past the end, so the value is
  // appended as the eighth. 0.1 + 0.2 is written with too few digits to show its rounding error.
  EXPECT_EQ(all->ToString(), R"([ 1E+16, "true", 0.3333333, 0.3, "5", " false ", null, 1152921504606846976 ])");
}

TEST(JSONTest, PlaceholdersAttachWhenUsed) {
  const auto root = New<JSONClass>();
  // Get on a missing member returns a placeholder outside the tree. AsLong leaves it there,
  // whereas AsInt and AsBool, like the setters, attach a value.
  EXPECT_EQ(root->Get("unread")->AsLong(), 0);
  EXPECT_EQ(JSONNode::TextOf(root->Get("unread")->Get(3)), std::nullopt);
  EXPECT_EQ(root->Count(), 0);

  root->Get("a")->Get("b")->Set("c", 1);
  root->Get("list")->Get(7)->Add("x");
  root->Get("int")->AsInt();
  root->Get("flag")->AsBool();
  const auto once = root->Get("long");
  once->SetAsLong(3'000'000'000);
  // After the first write, once no longer leads into the tree, so 2 is lost.
  once->SetAsLong(2);
  EXPECT_EQ(root->ToString(), R"({"a":{"b":{"c":1}}, "list":[ [ "x" ] ], "int":0, "flag":false, "long":3000000000})");

  // A placeholder kept in its own container does not keep that alive, and writes through one whose container is gone
  // are lost.
  Ref<JSONNode> container = New<JSONClass>();
  const Handle<JSONNode> seen = container;
  container->Set("gap", container->Get("missing")->Get("deeper"));
  const Ref<JSONNode> orphan = container->Get("other");
  container = nullptr;
  EXPECT_FALSE(seen);
  orphan->AsInt();
}

TEST(JSONTest, MembersAreFoundAndRemovedInLargeObjectsToo) {
  const auto object = New<JSONClass>();
  for (int i = 0; i < 100; ++i) object->Add(std::to_string(i), i);
  EXPECT_EQ(object->Remove("10")->AsInt(), 10);
  EXPECT_EQ(object->Remove(0)->AsInt(), 0);
  EXPECT_EQ(object->Remove(object->Get("20"))->AsInt(), 20);
  EXPECT_FALSE(object->Remove("10"));
  object->Set("gap", object->Get("absent"));
  EXPECT_FALSE(object->Remove(Ref<JSONNode>()));
  // 100 members less the three removed; the gap doesn't count by now. Later members moved up, so
  // 99 sits at index 96 and must still be found by name.
  EXPECT_EQ(object->Count(), 97);
  EXPECT_FALSE(object->Get(97));
  object->Set("99", "last");
  EXPECT_EQ(object->Get(96)->Value(), "last");
  EXPECT_EQ(object->Get("50")->AsInt(), 50);

  // An object needs names, so unnamed values get generated ones; with a fixed name the second
  // would replace the first.
  object->Add(1);
  object->Add(2);
  ASSERT_EQ(object->Count(), 99);
  EXPECT_THAT(object->keys().back(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(JSONTest, TheBinaryFormPicksTheFirstExactKind) {
  const auto tree = JSON::Parse(R"({"k":["12", 1.5, 3000000000, true, 1.50]})");
  BinaryOutput out;
  tree->Serialize(out);
  // A scalar takes a number or bool kind only if its text survives: 1.5 fits a float, but 1.50
  // would come back as 1.5 and stays text. Quotes aren't kept, so "12" returns as a bare 12. The s
  // suffix keeps the zero bytes in the expected string.
  EXPECT_EQ(out.bytes,
            "\2\1\0\0\0\1k\1\5\0\0\0"
            "\4\x0C\0\0\0"
            "\7\0\0\xC0\x3F"
            "\5\0\0\0\xC0\x0B\x5A\xE6\x41"
            "\6\1"
            "\3\0041.50"s);

  const TempFolder folder;
  tree->SaveToFile(folder / "new/tree");
  EXPECT_EQ(JSONNode::LoadFromFile(folder / "new/tree")->ToString(), R"({"k":[ 12, 1.5, 3000000000, true, "1.50" ]})");

  std::stringstream stream;
  const std::string longText(300, 'x');
  tree->SaveToStream(stream);
  JSONData(longText).SaveToStream(stream);
  // Two values lie in the stream back to back, so a load must stop exactly where its own value
  // ends. The 300 characters need more than one length byte.
  EXPECT_EQ(JSONNode::LoadFromStream(stream)->Count(), 1);
  EXPECT_EQ(JSONNode::LoadFromStream(stream)->Value(), longText);

  const auto gaps = JSON::Parse(R"({"a":[1],"b":2})");
  gaps->Set("gap", gaps->Get("missing"));
  gaps->Get("a")->Add(New<JSONNode>());
  EXPECT_EQ(JSONNode::LoadFromBase64(gaps->SaveToBase64())->ToString(), R"({"a":[ 1 ], "b":2})");

  EXPECT_THAT([] { FromBinary("\x09"); }, FailsWith("Error deserializing JSON. Unknown tag: 9"));
  // The count claims over two billion elements with no bytes behind them, and is refused as a
  // count before it leads to reading.
  EXPECT_THAT([] { FromBinary("\1\xFF\xFF\xFF\x7F"); }, FailsWith("count"));
  EXPECT_THAT([] { FromBinary("\3\xFF\xFF\xFF\xFF\x07"); }, FailsWith("ends too early"));
  EXPECT_THAT([&] { tree->SaveToCompressedBase64(); }, FailsWith("not available"));
}

}  // namespace
}  // namespace motte::test
