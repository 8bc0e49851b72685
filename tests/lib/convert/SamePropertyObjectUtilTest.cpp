/*
 * Converts between JSON trees, tables, lists and registered C++ objects, and clones them. Soldier
 * and Troop are made known to Types once for the suite, after which the utility reaches their
 * members by name. Whole structures are compared by their written JSON; where a member is left out
 * of the JSON, the field itself is read.
 */
#include "host/core/Describe.h"
#include "lib/convert/Base64.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"
#include "lib/util/PredefineUtil.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using Util = SamePropertyObjectUtil;

struct Soldier : Object {
  int level = 1;
};

struct Troop : Object {
  int count = 0;
  int64_t id = 0;
  float speed = 0;
  bool ready = false;
  std::optional<std::string> name;
  ReleaseType platform = ReleaseType::IPHONE;
  Ref<Soldier> leader;
  std::vector<int> path;
  Ref<List<Ref<Soldier>>> soldiers = New<List<Ref<Soldier>>>();
  // Registered with kStored: cloning copies it, while JSON neither shows nor fills it.
  int hidden = 0;
};

class SamePropertyObjectUtilTest : public Test {
 protected:
  static void SetUpTestSuite() {
    // Registration must come before the conversions, as members are found through these entries
    // and not through the structs. The property pairs has no field of its own; setting it sets
    // count to twice its value.
    Types::instance().Class<Soldier>("Soldier").Field("level", &Soldier::level);
    Types::instance()
        .Class<Troop>("Troop")
        .Field("count", &Troop::count)
        .Field("id", &Troop::id)
        .Field("speed", &Troop::speed)
        .Field("ready", &Troop::ready)
        .Field("name", &Troop::name)
        .Field("platform", &Troop::platform)
        .Field("leader", &Troop::leader)
        .Field("path", &Troop::path)
        .Field("soldiers", &Troop::soldiers)
        .Field("hidden", &Troop::hidden, kStored)
        .Property(
            "pairs", [](Troop& self) { return self.count / 2; },
            [](Troop& self, int pairs) { self.count = 2 * pairs; });
  }

  static std::string Json(const Value& value) { return Util::CopyObjToJson(value)->ToString(); }

  Ref<Troop> troop = New<Troop>();
  Ref<Hashtable> table = New<Hashtable>();
};

TEST_F(SamePropertyObjectUtilTest, ValuesBecomeJson) {
  EXPECT_EQ(Json(Hashtable::Of({{"cmd", 5}, {"name", "x"}, {"list", ArrayList::Of({1, 2.5, {}})}, {"flag", true}})),
            R"({"cmd":5, "name":"x", "list":[ 1, 2.5, "" ], "flag":true})");
  EXPECT_EQ(Json(Hashtable::Of({{5, 1}, {1.0, 0.1F}, {"5", int64_t{1} << 60}})),
            R"({"5":1152921504606846976, "1":0.1})");

  troop->leader = New<Soldier>();
  troop->path = {1};
  // name is unset and therefore left out, and so is the property pairs, though JSON can set it.
  EXPECT_EQ(Json(ArrayList::Of({troop})),
            R"([ {"count":0, "id":0, "speed":0, "ready":false, "platform":"IPHONE", "leader":{"level":1}, )"
            R"("path":{}, "soldiers":{}} ])");
}

TEST_F(SamePropertyObjectUtilTest, ScalarsGetTheirKinds) {
  const auto tree = JSON::Parse(R"([12, "12", true, null, 1e3, abc, 2147483647, [2147483648]])");
  for (const bool isLongToString : {false, true}) {
    const auto list = New<ArrayList>();
    Util::CopyJsonValue(tree, list, isLongToString);
    // The quoted 12 stays text, the bare word abc counts as the number 0, and 2147483647 is the
    // last value read as int; one more becomes an int64_t, or text if isLongToString is set.
    ASSERT_THAT(list->items, ElementsAre(12, "12", true, Value(), 1000.0, 0.0, 2147483647, _));
    EXPECT_EQ(list->items[7].As<ArrayList>()->Get(0), isLongToString ? Value("2147483648") : Value(int64_t{1} << 31));
  }
}

TEST_F(SamePropertyObjectUtilTest, JsonMergesIntoWhatIsThere) {
  table = Hashtable::Of({{"x", Hashtable::Of({{"z", 2}})}, {"l", ArrayList::Of({7, 8, 9})}, {"s", "old"}});
  // Tables and lists are merged in place: x gains y and keeps z, and [1] replaces just the first
  // of 7, 8, 9. Scalars are replaced, even by another type.
  Util::CopyJsonToHashtable(JSON::Parse(R"({"x":{"y":1}, "l":[1], "s":2, "n":[[1],{"a":1}]})"), table);
  EXPECT_EQ(Json(table), R"({"x":{"z":2, "y":1}, "l":[ 1, 8, 9 ], "s":2, "n":[ [ 1 ], {"a":1} ]})");
}

TEST_F(SamePropertyObjectUtilTest, JsonFillsAnObjectByMemberName) {
  const LogCapture log;
  Util::CopyJsonValue(JSON::Parse(R"({"count":abc, "pairs":4, "id":"9007199254740993", "speed":1.5, "ready":1, "name":7,
      "leader":{"level":2}, "path":[4,"5"], "soldiers":[{"level":3}], "hidden":1, "unknown":1})"),
                      troop);
  // Members are applied in the order of the text, so pairs, coming after count, has the last word
  // and makes it 8. The id is 2^53 + 1, which a double can't hold, so it must not pass through
  // one.
  EXPECT_THAT(std::tie(troop->count, troop->id, troop->speed, troop->ready, troop->name, troop->hidden),
              FieldsAre(8, 9007199254740993, 1.5F, true, "7", 0));
  EXPECT_THAT(troop->path, ElementsAre(4, 5));
  EXPECT_EQ(troop->soldiers->items.at(0)->level, 3);
  // An object member that is null isn't created, only logged, whereas the elements of an existing
  // list are.
  EXPECT_FALSE(troop->leader);
  EXPECT_EQ(log.Count("SamePropertyObjectUtil.CopyJsonValue()中target没有实例化"), 1);

  EXPECT_THROW(Util::CopyJsonValue(JSON::Parse(R"({"count":1, "id":1.5, "speed":9})"), troop), Error);
  // There is no rollback: count was set before id failed, and speed, coming later, wasn't reached.
  EXPECT_THAT(std::tie(troop->count, troop->speed), FieldsAre(1, 1.5F));
  EXPECT_THROW(Util::CopyJsonValue(JSON::Parse(R"({"platform":"WIN"})"), troop), Error);
}

TEST_F(SamePropertyObjectUtilTest, ATableFillsAnObjectWithConversions) {
  Util::CopyHashtableToLO(
      Hashtable::Of({{"count", 2.5}, {"id", 3.5}, {"speed", "0.5"}, {"ready", "True"}, {"name", 7}}), troop);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_THAT(std::tie(troop->count, troop->id, troop->speed, troop->ready, troop->name),
              FieldsAre(2, 4, 0.5F, true, "7"));
  const std::pair<Value, Value> misfits[] = {{"count", {}}, {"count", "x"}, {"count", 1e10}, {1, 1}};
  for (const auto& entry : misfits) EXPECT_THROW(Util::CopyHashtableToLO(Hashtable::Of({entry}), troop), Error);
}

TEST_F(SamePropertyObjectUtilTest, AMissingArgumentIsLogged) {
  const LogCapture log;
  const auto tree = JSON::Parse("{}");
  EXPECT_FALSE(Util::CopyObjToJson({}));
  EXPECT_FALSE(Util::ArrayToJson({}));
  Util::CopyJsonToHashtable(tree, {});
  Util::CopyJsonToHashtable(tree->Get("missing"), table);
  Util::CopyHashtableToLO({}, troop);
  for (const std::string text : {"CopyObjToJson()中origin", "ArrayToJson()中origin", "CopyToHashtable()中target",
                                 "CopyValue()中origin", "CopyHashtableToLO()中origin"}) {
    EXPECT_EQ(log.Count("SamePropertyObjectUtil." + text + "没有实例化"), 1) << text;
  }
}

TEST_F(SamePropertyObjectUtilTest, ACloneIsDeepAndKeepsSharing) {
  troop->leader = New<Soldier>();
  troop->soldiers->items = {troop->leader};
  troop->hidden = 5;
  const Value clone = Util::CloneObject(Hashtable::Of({{"troop", troop}}));
  const Ref<Troop> twin = clone.As<Hashtable>()->Get("troop").As<Troop>();
  EXPECT_EQ(Json(twin), Json(troop));
  EXPECT_EQ(twin->hidden, 5);
  EXPECT_NE(twin->leader, troop->leader);
  // The soldier can be reached in two ways but is copied once, so the twin shares its copy in the
  // same two places.
  EXPECT_EQ(twin->leader, twin->soldiers->items.at(0));
  EXPECT_THAT([] { Util::CloneObject(ToValue(Action([] {}))); }, FailsWith("Cannot clone"));
}

TEST_F(SamePropertyObjectUtilTest, ACycleIsAnError) {
  table->Set("self", table);
  EXPECT_THAT([&] { Json(table); }, FailsWith("contains itself"));
  EXPECT_THAT([&] { Util::CloneObject(table); }, FailsWith("contains itself"));
  const auto node = New<JSONClass>();
  node->Set("self", node);
  EXPECT_THAT([&] { Util::CopyJsonToHashtable(node, table); }, FailsWith("contains itself"));
  // A cycle keeps its own reference counts up, so both have to be broken by hand to be freed.
  node->Remove("self");
  table->Clear();
}

TEST_F(SamePropertyObjectUtilTest, ScriptsConvertThroughATree) {
  // GetStringForBytes gives one question mark per UTF-16 unit outside ASCII: one for 中 and two for
  // the emoji.
  Script().Run(R"(
    local Util, from, to = GameFrameWork.SamePropertyObjectUtil, Hashtable(), Hashtable()
    from.n = 3
    local tree = Util.CopyObjToJson(from)
    expect(tostring(tree), '{"n":3}')
    Util.CopyJsonToHashtable(tree, to, false)
    expect(to.n, 3)
    expect(Util.GetStringForBytes("a中😀"), "a???")
    expect(Util.GetStringForBytes(""), nil)
  )");
}

TEST(Base64TextTest, TextsGoThereAndBack) {
  EXPECT_EQ(Base64::EncodeBase64("中a"), "5LitYQ==");
  EXPECT_EQ(Base64::DecodeBase64("5Lit\r\nYQ=="), "中a");
  // Text that can't be decoded is returned unchanged, so a caller can't tell this from a success.
  EXPECT_EQ(Base64::DecodeBase64("not base64!"), "not base64!");
  EXPECT_EQ(Base64::EncodeBase64(Base64::Encoding::Utf16LittleEndian, "中a"), "LU5hAA==");
  EXPECT_EQ(Base64::DecodeBase64(Base64::Encoding::Utf16LittleEndian, "LU5hAA=="), "中a");
  EXPECT_EQ(Base64::DecodeBase64(Base64::Encoding::Ascii, "5LitYQ=="), "???a");
}

}  // namespace
}  // namespace motte::test
