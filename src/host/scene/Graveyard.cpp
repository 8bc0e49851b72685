/*
 * Destroys doomed objects first and releases destroyed ones last, so their memory outlasts the
 * hooks.
 */
#include "host/scene/Graveyard.h"

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

void Graveyard::Sweep() {
  for (size_t index = 0; index < _doomed.size(); ++index) {
    // A copy, reached by index: destroying may doom more, and the growing vector would invalidate
    // references and iterators.
    const Doomed doomed = _doomed[index];
    if (doomed.time > Clock::time()) continue;
    if (const auto object = doomed.object.As<SceneObject>()) object->DestroyNow();
    if (const auto component = doomed.object.As<Component>()) component->DestroyNow();
  }
  std::erase_if(_doomed, [](const Doomed& each) { return !each.object; });

  // A destructor may destroy something more.
  while (!_remains.empty()) std::exchange(_remains, {}).clear();
}

}  // namespace motte::inline host
