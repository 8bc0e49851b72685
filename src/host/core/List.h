#pragma once

#include "host/core/Convert.h"

namespace motte::inline host {

/// Any `List<T>`, seen through values. Indices count from 0; one out of range throws `Error`.
class ListBase : public Object {
 public:
  virtual const Shape& elementShape() const = 0;
  /// An empty list of the same class.
  virtual Ref<ListBase> NewLike() const = 0;
  virtual int Count() const = 0;
  virtual Value Get(int index) const = 0;
  virtual void Set(int index, const Value& item) = 0;
  virtual void Insert(int index, const Value& item) = 0;
  virtual void RemoveAt(int index) = 0;
  virtual void Clear() = 0;

  void Add(const Value& item) { Insert(Count(), item); }
  /// -1 when the item is absent.
  int IndexOf(const Value& item) const;
  bool Contains(const Value& item) const { return IndexOf(item) >= 0; }
  /// Removes the first equal item.
  bool Remove(const Value& item);

 protected:
  static size_t Checked(int index, size_t limit);
};

/// A list that scripts hold by reference, so that their changes reach its owner. A std::vector would cross as a copy.
template <class T>
class List : public ListBase {
 public:
  explicit List(std::vector<T> initial = {}) : items(std::move(initial)) {}

  const Shape& elementShape() const override { return *kShapeOf<T>; }
  Ref<ListBase> NewLike() const override { return New<List>(); }
  int Count() const override { return static_cast<int>(items.size()); }
  Value Get(int index) const override { return ToValue<T>(items[Checked(index, items.size())]); }
  void Set(int index, const Value& item) override { items[Checked(index, items.size())] = FromValue<T>(item); }
  void Insert(int index, const Value& item) override {
    items.insert(items.begin() + Checked(index, items.size() + 1), FromValue<T>(item));
  }
  void RemoveAt(int index) override { items.erase(items.begin() + Checked(index, items.size())); }
  void Clear() override { items.clear(); }

  std::vector<T> items;
};

/// The untyped list.
class ArrayList : public List<Value> {
 public:
  using List::List;
  Ref<ListBase> NewLike() const override { return New<ArrayList>(); }
  /// `ArrayList::Of({1, "two"})`
  static Ref<ArrayList> Of(Values values) { return New<ArrayList>(std::move(values)); }
};

template <class T>
struct Convert<Ref<List<T>>> {
  static constexpr Shape shape{Shape::Form::List, true, nullptr,
                               [](const Value& value) { return value.As<List<T>>() != nullptr; }, kShapeOf<T>};
  static Value To(const Ref<List<T>>& list) { return list; }
  static Ref<List<T>> From(const Value& value) {
    if (value.isNone() || value.As<List<T>>()) return value.As<List<T>>();
    return New<List<T>>(FromValue<std::vector<T>>(value));
  }
};

}  // namespace motte::inline host
