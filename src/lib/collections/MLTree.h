#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Ref.h"

namespace motte {

/// A node of an `MLTree`, with a fixed number of child slots.
template <class T>
class MLNode : public Object {
 public:
  explicit MLNode(size_t max) : Childs(max) {}

  bool HasSlot(int index) const { return index >= 0 && index < std::ssize(Childs); }

  T Data{};
  std::vector<Ref<MLNode>> Childs;
};

/// A tree whose nodes are found by their data: any node with equal data stands for the one in the tree.
template <class T>
class MLTree {
 public:
  using Node = Ref<MLNode<T>>;

  MLTree() = default;
  explicit MLTree(Node root) : Head(std::move(root)) {}

  Node Root() const { return Head; }
  bool IsEmpty() const { return !Head; }
  void Clear() { Head = nullptr; }

  /// The shallowest node with such a child. None for the root and for a stranger.
  Node Parent(const Node& t) const {
    if (!t || !Head || Head->Data == t->Data) return nullptr;
    return SearchByLevel(Head, [&](const Node& node) { return SlotOf(node, t) >= 0; });
  }
  Node Child(const Node& t, int i) const { return t && t->HasSlot(i) ? t->Childs[i] : nullptr; }
  /// Whatever is in the next slot of its parent.
  Node RightSibling(const Node& t) const {
    const Node parent = Parent(t);
    return parent ? Child(parent, SlotOf(parent, t) + 1) : nullptr;
  }

  // These four throw `Error` for a node that is not in the tree, and `FindRank` for the root too.
  /// The node's slot in its parent.
  int FindRank(const Node& t) const { return SlotOf(RequireParent(t), t); }
  Node FindNode(const Node& t) const {
    if (t && Head && Head->Data == t->Data) return Head;
    const Node parent = RequireParent(t);
    return parent->Childs[SlotOf(parent, t)];
  }
  /// Puts `s` into slot `i` of `t`, which becomes the root of an empty tree. False when there is no such slot.
  bool Insert(Node s, const Node& t, int i) {
    if (!Head) Head = t;
    const Node parent = FindNode(t);
    if (!parent->HasSlot(i)) return false;
    parent->Childs[i] = std::move(s);
    return true;
  }
  /// Empties slot `i` of `t` and gives what it held.
  Node Delete(const Node& t, int i) {
    const Node parent = FindNode(t);
    return parent->HasSlot(i) ? std::exchange(parent->Childs[i], nullptr) : nullptr;
  }

  /// The number of steps down when the first child is taken at each.
  int GetDepth(const Node& root) const {
    if (!root) return 0;
    const auto first = std::ranges::find_if(root->Childs, [](const Node& child) { return !!child; });
    return first == root->Childs.end() ? 0 : 1 + GetDepth(*first);
  }

  /// Prints the data to standard output: kind 0 in pre-order, 1 in post-order, any other level by level.
  void Traverse(int kind) const {
    if (kind == 0) return preorder(Head);
    return kind == 1 ? postorder(Head) : LevelOrder(Head);
  }
  void preorder(const Node& root) const {
    if (!root) return;
    Print(root);
    for (const Node& child : root->Childs) preorder(child);
  }
  void postorder(const Node& root) const {
    if (!root) return;
    for (const Node& child : root->Childs) postorder(child);
    Print(root);
  }
  void LevelOrder(const Node& root) const {
    fmt::print("遍历开始：\n");
    if (!root) fmt::print("没有结点！\n");
    SearchByLevel(root, [](const Node& node) {
      Print(node);
      return false;
    });
    fmt::print("遍历结束！\n");
  }

  Node Head;

 private:
  static void Print(const Node& node) { fmt::print("{} \n", node->Data); }

  /// -1 when no child has the node's data.
  static int SlotOf(const Node& parent, const Node& node) {
    for (int slot = 0; parent->HasSlot(slot); ++slot) {
      if (parent->Childs[slot] && parent->Childs[slot]->Data == node->Data) return slot;
    }
    return -1;
  }

  template <class Test>
  static Node SearchByLevel(const Node& root, Test isWanted) {
    for (std::deque<Node> waiting{root}; !waiting.empty(); waiting.pop_front()) {
      const Node node = waiting.front();
      if (!node) continue;
      if (isWanted(node)) return node;
      waiting.insert(waiting.end(), node->Childs.begin(), node->Childs.end());
    }
    return nullptr;
  }

  Node RequireParent(const Node& t) const {
    Node parent = Parent(t);
    if (!parent) throw Error("The node has no parent in this tree");
    return parent;
  }
};

}  // namespace motte
