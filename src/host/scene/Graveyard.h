#pragma once

#include <vector>

#include "host/core/Handle.h"

namespace motte::inline host {

/// What is due to be destroyed, and the memory of what has been destroyed in this frame.
class Graveyard {
 public:
  static Graveyard& instance() { return Singleton<Graveyard>(); }

  /// `doomed` is a scene object or a component; `time` is on the scaled clock.
  void DestroyAt(Object& doomed, float time) { _doomed.push_back({&doomed, time}); }
  void Keep(Ref<Object> remains) { _remains.push_back(std::move(remains)); }

  /// Destroys what is due, and what that dooms in turn, then frees the remains. No hook may be under way.
  void Sweep();

 private:
  struct Doomed {
    Handle<Object> object;
    float time;
  };

  std::vector<Doomed> _doomed;
  std::vector<Ref<Object>> _remains;
};

}  // namespace motte::inline host
