#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace motte::inline host {

/// A first-in, first-out queue that any thread may use.
template <class T>
class SyncQueue {
 public:
  void Push(T item) {
    const std::lock_guard lock(_lock);
    _items.push_back(std::move(item));
    _filled.notify_one();
  }

  /// Nothing when the queue is empty.
  std::optional<T> TryPop() {
    const std::lock_guard lock(_lock);
    return PopLocked();
  }

  /// Sleeps until there is an item. Nothing once a stop is requested, even when items are left.
  std::optional<T> WaitPop(const std::stop_token& stop) {
    std::unique_lock lock(_lock);
    _filled.wait(lock, stop, [this] { return !_items.empty(); });
    return stop.stop_requested() ? std::nullopt : PopLocked();
  }

  std::deque<T> TakeAll() {
    const std::lock_guard lock(_lock);
    return std::exchange(_items, {});
  }
  void Clear() { TakeAll(); }

  size_t size() const {
    const std::lock_guard lock(_lock);
    return _items.size();
  }
  bool empty() const { return size() == 0; }

 private:
  std::optional<T> PopLocked() {
    if (_items.empty()) return std::nullopt;
    std::optional<T> item(std::move(_items.front()));
    _items.pop_front();
    return item;
  }

  mutable std::mutex _lock;
  std::condition_variable_any _filled;
  std::deque<T> _items;
};

}  // namespace motte::inline host
