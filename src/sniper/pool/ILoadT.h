#pragma once

#include <string>

namespace motte {

/// Makes the items of an `ObjectPool` and destroys them again. An implementer is an `Object`, so that the pool can tell
/// when it is gone.
template <class T>
class ILoadT {
 public:
  virtual ~ILoadT() = default;

  /// A new item for the key, or nothing when none can be made.
  virtual T Instantiate(std::string key) = 0;
  /// Destroys an item that `Instantiate` made. What it handed out as it was, such as a shared asset, stays.
  virtual void Release(const T& item) = 0;
};

}  // namespace motte
