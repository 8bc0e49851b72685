#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

namespace motte {

/// A growable array whose storage is public, so that a hot loop reads `buffer[0 .. size)` directly. It grows by
/// `bufferIncrement` slots at a time; slots past `size` hold default values.
template <class T>
class GPUSkinningBetterList {
 public:
  explicit GPUSkinningBetterList(int bufferIncrement) : bufferIncrement(std::max(1, bufferIncrement)) {}

  void Add(T item) {
    if (size == capacity()) Resize(capacity() + bufferIncrement);
    buffer[size++] = std::move(item);
  }
  void AddRange(std::span<const T> items) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    if (capacity() == 0) {
      Resize(std::max(bufferIncrement, count));
    } else if (size + count > capacity()) {
      Resize(std::max(capacity() + bufferIncrement, size + count));
    }
    std::copy(items.begin(), items.end(), buffer.get() + size);
    size += count;
  }
  /// Shifts the items after `index` down. An index outside the list is ignored.
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(buffer.get() + index + 1, buffer.get() + size, buffer.get() + index);
    buffer[--size] = T();
  }
  /// Takes the last item off; a default value when there is none.
  T Pop() {
    if (size == 0) return T();
    T last = std::move(buffer[--size]);
    buffer[size] = T();
    return last;
  }
  /// The last item; a default value when there is none.
  T Peek() const { return size == 0 ? T() : buffer[size - 1]; }
  /// Empties it and keeps the storage.
  void Clear() { size = 0; }
  /// Empties it and frees the storage.
  void Release() {
    buffer.reset();
    _capacity = 0;
    size = 0;
  }
  int capacity() const { return _capacity; }

  std::unique_ptr<T[]> buffer;
  int size = 0;
  /// At least 1.
  int bufferIncrement;

 private:
  void Resize(int capacity) {
    auto grown = std::make_unique<T[]>(static_cast<size_t>(capacity));
    std::move(buffer.get(), buffer.get() + size, grown.get());
    buffer = std::move(grown);
    _capacity = capacity;
  }

  int _capacity = 0;
};

}  // namespace motte
