#pragma once

#include <vector>

#include "host/core/Object.h"

namespace motte::inline host {

/// A smooth function of time through a few keys. Before the first and after the last it is level.
class AnimationCurve : public Object {
 public:
  struct Key {
    float time = 0, value = 0;
    /// The slopes with which the curve arrives and leaves.
    float inTangent = 0, outTangent = 0;
  };

  /// In order of time.
  const std::vector<Key>& keys() const { return _keys; }
  void SetKeys(const std::vector<Key>& keys);
  void AddKey(float time, float value, float inTangent = 0, float outTangent = 0);

  /// 0 without keys.
  float Evaluate(float time) const;
  /// The time of the last key.
  float endTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;
};

}  // namespace motte::inline host
