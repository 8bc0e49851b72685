#include "host/media/sound/SoundListener.h"

#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

using Listeners = std::vector<Handle<SoundListener>>;

/// In the order they were created.
Listeners& Created() {
  static Listeners listeners;
  return listeners;
}

/// In the order they were enabled.
Listeners& Enabled() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

Handle<SoundListener> SoundListener::current() {
  Listeners& enabled = Enabled();
  std::erase_if(enabled, [](const Handle<SoundListener>& listener) { return !listener; });
  return enabled.empty() ? nullptr : enabled.back();
}

std::vector<Handle<SoundListener>> SoundListener::all() {
  Listeners& created = Created();
  std::erase_if(created, [](const Handle<SoundListener>& listener) { return !listener; });
  Listeners active;
  std::ranges::copy_if(created, std::back_inserter(active), [](const Handle<SoundListener>& listener) {
    return listener->sceneObject().activeInHierarchy();
  });
  return active;
}

void SoundListener::OnCreate() { Created().emplace_back(this); }

void SoundListener::OnEnable() { Enabled().emplace_back(this); }

void SoundListener::OnDisable() { std::erase(Enabled(), Handle<SoundListener>(this)); }

void SoundListener::OnDestroy() { std::erase(Created(), Handle<SoundListener>(this)); }

}  // namespace motte::inline host
