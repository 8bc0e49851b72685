#pragma once

#include <map>

#include "host/core/Object.h"

namespace motte {

/// Sample markers for the scripts. They only keep count.
class ClientProfiler : public Object {
 public:
  static void BeginSample(int /*id*/) { ++_sampleDepth; }
  static void BeginSample(int id, std::string_view name) {
    _showNames[id] = name;
    ++_sampleDepth;
  }
  static void BeginSample(std::string_view /*name*/) { ++_sampleDepth; }
  static void EndSample() {
    if (_sampleDepth > 0) --_sampleDepth;
  }

  static int64_t sampleDepth() { return _sampleDepth; }

 private:
  static inline int64_t _sampleDepth = 0;
  static inline std::map<int, std::string> _showNames;
};

}  // namespace motte
