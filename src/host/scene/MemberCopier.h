#pragma once

#include <unordered_map>

#include "host/core/Value.h"

namespace motte::inline host {

/// Copies the stored members of originals to their twins. A reference to an original becomes one to its twin; lists
/// and plain objects with stored members are copied; assets and everything else are shared.
class MemberCopier {
 public:
  void Pair(Object& original, Object& twin);
  /// For every pair, in the order they were made. Throws `Error` for a member that is nested too deeply.
  void CopyAll();

 private:
  Value Copy(const Value& value, int depth);
  void Fill(const Value& original, Value twin, int depth);

  std::vector<std::pair<Object*, Object*>> _pairs;
  std::unordered_map<Value, Value> _twins;
};

}  // namespace motte::inline host
