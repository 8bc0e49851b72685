#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/core/Error.h"

namespace motte {

/// A circular queue of fixed size. Once something was taken out, one slot stays free. Overflow and underflow are
/// reported on standard output and otherwise ignored.
template <class T>
class CSeqQueue {
 public:
  CSeqQueue() = default;
  explicit CSeqQueue(int size) : _data(std::max(size, 0)) {}

  int Maxsize() const { return static_cast<int>(_data.size()); }
  /// The slot before the oldest item; -1 until an item is taken out.
  int Front() const { return _front; }
  /// The slot of the newest item; -1 until an item is put in.
  int Rear() const { return _rear; }
  /// By slot, not by place in the queue.
  T& operator[](int slot) {
    if (slot < 0 || slot >= Maxsize()) throw Error("The slot is outside the queue");
    return _data[slot];
  }

  bool IsEmpty() const { return _front == _rear; }
  bool IsFull() const { return (_front == -1 && _rear + 1 == Maxsize()) || _front == After(_rear); }
  int GetLength() const { return _rear >= _front ? _rear - _front : _rear - _front + Maxsize(); }
  void Clear() { _front = _rear = -1; }

  void EnQueue(T item) {
    if (IsFull()) {
      std::puts("Queue is Full !");
      return;
    }
    _rear = After(_rear);
    _data[_rear] = std::move(item);
  }
  /// `T()` when the queue is empty.
  T GetFront() const {
    if (!IsEmpty()) return _data[After(_front)];
    std::puts("Queue is Empty !");
    return T();
  }
  /// `T()` when the queue is empty.
  T DeQueue() {
    T item = GetFront();
    if (!IsEmpty()) _front = After(_front);
    return item;
  }

 private:
  int After(int slot) const { return (slot + 1) % Maxsize(); }

  std::vector<T> _data;
  int _front = -1;
  int _rear = -1;
};

}  // namespace motte
