#pragma once

#include "siege/skinning/GPUSkinningBetterList.h"

namespace motte {

/// Hands out the items of an array in turn, over and over.
template <class T>
class GPUSkinningCycleList {
 public:
  /// Replaces the items and starts again from the first.
  void Set(std::span<const T> items) {
    _list.Clear();
    _list.AddRange(items);
    _pointer = 0;
  }
  /// Moves to the next item, back to the first after the last.
  void Next() {
    if (++_pointer >= _list.size) _pointer = 0;
  }
  /// The item at the pointer; a default value for an empty list.
  T Peek() const { return _pointer < _list.size ? _list.buffer[_pointer] : T(); }
  int size() const { return _list.size; }

 private:
  GPUSkinningBetterList<T> _list{1};
  int _pointer = 0;
};

}  // namespace motte
