/*
 * Checks the comparers, the serializable dictionary and the multi-way tree. Comparers are called
 * directly and then through Sort, from C++ and from scripts, to show that a bad order can't damage
 * a list. The dictionary cases plant raw stored arrays and read the map built from them. The tree
 * cases look nodes up with throwaway nodes that merely carry the same Data.
 */
#include "host/core/Hashtable.h"
#include "host/core/Type.h"
#include "lib/collections/ArrayListCompare.h"
#include "lib/collections/CommomCompare.h"
#include "lib/collections/DelegateCompare.h"
#include "lib/collections/Dictionaries.h"
#include "lib/collections/HastableCompare.h"
#include "lib/collections/IntCompare.h"
#include "lib/collections/MLTree.h"
#include "lib/util/XRandom.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(ComparersTest, Answers) {
  // Equal values give -1 and not 0, so this comparer can't serve as a test for equality.
  EXPECT_EQ(CommomCompare().Compare(5, 5), -1);
  EXPECT_EQ(CommomCompare().Compare(6, 5), 1);
  EXPECT_THROW(CommomCompare().Compare(1.5, 5), Error);
  EXPECT_EQ(IntCompare().Compare("7", 2.5), 5);
  // A plain 32-bit difference would wrap around here, INT32_MAX + 1 turning negative, and the sort
  // order would flip for distant values.
  EXPECT_GT(IntCompare().Compare(INT32_MAX, -1), 0);
  EXPECT_LT(IntCompare().Compare(INT32_MIN, 1), 0);
  EXPECT_EQ(HastableCompare().Compare(Hashtable::Of({{"sort", 3}}), Hashtable::Of({{"sort", "10"}})), -7);
  EXPECT_EQ(HastableCompare().Compare(New<Hashtable>(), New<Hashtable>()), 0);
  EXPECT_THROW(HastableCompare().Compare(1, New<Hashtable>()), Error);
  EXPECT_THROW(DelegateCompare().Compare(1, 2), Error);

  const LogCapture log;
  const auto byCount = ArrayListCompare::setSort("Count");
  EXPECT_EQ(byCount->Compare(ArrayList::Of({1}), ArrayList::Of({1, 2, 3})), -2);
  EXPECT_EQ(byCount->Compare(ArrayList::Of({1}), "no list"), 1);
  EXPECT_EQ(log.Count("ArrayListCompare>>"), 1);
}

TEST(ComparersTest, AnErraticOrderLosesNothing) {
  Values numbers;
  for (int i = 0; i < 300; ++i) numbers.emplace_back(i * 7 % 10);
  const auto list = ArrayList::Of(numbers);
  XRandom random(1);
  DelegateCompare erratic;
  // The comparer answers at random and empties the list in mid-sort, so Sort must work on values
  // of its own, put them back afterwards and survive an inconsistent order, which std::sort
  // doesn't allow.
  erratic.fun = [&](const Value&, const Value&) {
    list->Clear();
    return random.nextInt(3) - 1;
  };
  erratic.Sort(*list);
  CommomCompare().Sort(*list);
  ASSERT_EQ(list->Count(), 300);
  // 7 and 10 share no factor, so each digit occurs 30 times in 300 numbers and position i holds i
  // / 30.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(list->Get(i), i / 30);
}

TEST(ComparersTest, ScriptsSortLists) {
  Script().Run(R"(
    local list = ArrayList()
    local function joined() return list[0] .. list[1] .. list[2] end
    list:Add(3) list:Add(1) list:Add(2)
    list:Sort(GameFrameWork.CommomCompare())
    expect(joined(), "123")

    local order = GameFrameWork.DelegateCompare()
    order.fun = function(x, y) return y % 2 - x % 2 end
    list:Sort(order)
    expect(joined(), "132")
    order.fun = function() error("undecided") end
    fails("undecided", list.Sort, list, order)
    expect(joined(), "132")
  )");
}

// Sets a stored array by its registered member name, past the map's own methods, so that keys and
// values can disagree.
void Store(Value dictionary, std::string_view member, Values items) {
  dictionary.type()->Find(member)->Set(dictionary, New<Array>(std::move(items)));
}

TEST(SerializableDictionaryTest, OddStoredKeysAreSetAsideAndStoredAgain) {
  const auto speeds = New<DictionaryKStringVFloat>();
  Store(speeds, "_values", {1, 2, 3, 4});
  Store(speeds, "_keys", {"b", "b", {}, "a", "c"});
  // The first b takes 1; the second b and the empty key are set aside along with 2 and 3; c has no
  // value left and gets 0.
  EXPECT_THAT(std::vector(speeds->begin(), speeds->end()), ElementsAre(Pair("b", 1), Pair("a", 4), Pair("c", 0)));

  speeds->Set("d", 5);
  speeds->OnBeforeSerialize();
  speeds->Clear();
  speeds->OnAfterDeserialize();
  // Set-aside keys go behind the live ones, and their values come back as 0, not as 2 and 3.
  EXPECT_THAT(speeds->storedKeys(), ElementsAre("b", "a", "c", "d", "b", std::nullopt));
  EXPECT_THAT(speeds->storedValues(), ElementsAre(1, 4, 0, 5, 0, 0));
}

TEST(SerializableDictionaryTest, WorksAsAMap) {
  DictionaryKIntVString names;
  names.Add(1, "one");
  names.Add({2, "two"});
  EXPECT_THROW(names.Add(1, "again"), Error);
  EXPECT_THROW(names.Get(3), Error);
  std::string found = "stale";
  EXPECT_FALSE(names.TryGetValue(3, found));
  EXPECT_EQ(found, "");
  EXPECT_FALSE(names.Remove({1, "other"}));
  EXPECT_TRUE(names.Remove({1, "one"}));

  std::vector<DictionaryKIntVString::Pair> pairs(2);
  names.CopyTo(pairs, 1);
  EXPECT_THAT(pairs[1], Pair(2, "two"));
  EXPECT_THROW(names.CopyTo(pairs, 2), Error);
}

using Tree = MLTree<int>;

Tree::Node NodeOf(int data, size_t slots = 3) {
  auto node = New<MLNode<int>>(slots);
  node->Data = data;
  return node;
}

TEST(MLTreeTest, NodesAreFoundByTheirData) {
  Tree tree;
  // In an empty tree the given parent becomes the root, here 1, and 2 goes into its slot 1.
  EXPECT_TRUE(tree.Insert(NodeOf(2), NodeOf(1), 1));
  EXPECT_TRUE(tree.Insert(NodeOf(3), NodeOf(1), 2));
  EXPECT_EQ(tree.GetDepth(tree.Root()), 1);
  EXPECT_TRUE(tree.Insert(NodeOf(4), NodeOf(2), 0));
  EXPECT_FALSE(tree.Insert(NodeOf(5), NodeOf(2), 3));
  EXPECT_EQ(tree.RightSibling(NodeOf(2))->Data, 3);
  EXPECT_EQ(tree.FindRank(NodeOf(3)), 2);
  EXPECT_FALSE(tree.Parent(NodeOf(1)));
  EXPECT_THROW(tree.FindNode(NodeOf(9)), Error);
  EXPECT_THROW(tree.Insert(NodeOf(5), nullptr, 0), Error);

  internal::CaptureStdout();
  for (const int kind : {0, 1, 2}) tree.Traverse(kind);
  // Kind 0 prints a node before its children, 1 after them, and 2 level by level between two
  // banner lines.
  EXPECT_EQ(internal::GetCapturedStdout(), "1 \n2 \n4 \n3 \n4 \n2 \n3 \n1 \n遍历开始：\n1 \n2 \n3 \n4 \n遍历结束！\n");

  EXPECT_EQ(tree.Delete(NodeOf(1), 1)->Data, 2);
  EXPECT_FALSE(tree.Parent(NodeOf(4)));
}

TEST(MLTreeTest, AWideTreeIsSearchedWhole) {
  Tree tree(NodeOf(-1, 200));
  for (int i = 0; i < 200; ++i) tree.Insert(NodeOf(i), tree.Root(), i);
  tree.Insert(NodeOf(500), NodeOf(199), 0);
  EXPECT_EQ(tree.Parent(NodeOf(500))->Data, 199);
}

}  // namespace
}  // namespace motte::test
