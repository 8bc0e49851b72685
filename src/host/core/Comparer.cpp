#include "host/core/Comparer.h"

#include <span>

namespace motte::inline host {
namespace {

/// The standard sorts may leave the range when the order is not a strict one. This merge is bounded by indices alone.
void MergeSort(std::span<Value> items, Values& spare, Comparer& order) {
  if (items.size() < 2) return;
  const size_t middle = items.size() / 2;
  MergeSort(items.first(middle), spare, order);
  MergeSort(items.subspan(middle), spare, order);

  spare.assign(std::move_iterator(items.begin()), std::move_iterator(items.begin() + std::ssize(items) / 2));
  for (size_t left = 0, right = middle, next = 0; left < middle; ++next) {
    const bool takeRight = right < items.size() && order.Compare(spare[left], items[right]) > 0;
    items[next] = std::move(takeRight ? items[right++] : spare[left++]);
  }
}

}  // namespace

void Comparer::Sort(ListBase& list) {
  Values items, spare;
  for (int index = 0; index < list.Count(); ++index) items.push_back(list.Get(index));
  MergeSort(items, spare, *this);
  list.Clear();
  for (const Value& item : items) list.Add(item);
}

}  // namespace motte::inline host
